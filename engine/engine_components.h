// Registers the engine's own components by their template names, so templates
// can use them. At the engine's top: it names components from every folder.
#pragma once

namespace eng {

// Registers Image, Button, Text, FadeGroup, RectSize, DrawingLayer, Mask,
// SoundSource, Canvas, ParticleEffect, KeyframeAnimator, PhysicsBody,
// BoxCollider, Armature, ScreenAnchor, HorizontalLayout, EdgeFill and TapArea.
// Safe to call more than once.
void registerEngineComponents();

}  // namespace eng
