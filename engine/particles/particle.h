// One live particle of a ParticleEffect. Positions are local to the effect's
// node, so moving, turning or scaling the node carries its particles along.
#pragma once

#include "engine/base/math.h"

namespace eng {

struct Particle {
    Vec2 position;        // layout units in the effect node's space
    Vec2 velocity;        // layout units per second
    float rotation = 0;   // degrees, counter-clockwise
    float spin = 0;       // degrees per second
    float age = 0;        // seconds lived so far
    float lifetime = 1;   // seconds it lives in all
    float startSize = 0;  // layout units of the sprite's longer side at birth
    float endSize = 0;    // ... and at the end of its life
    Color tint;           // its own colour, picked at birth, times the colour over life
    int sprite = 0;       // which of the effect's sprites it shows

    // The look it is drawn with, refreshed every step.
    float size = 0;  // layout units of the sprite's longer side
    Color color;     // tint, colour over life and fades; the node's group alpha comes on top

    // Fraction of its life gone, 0 at birth and 1 at its end.
    float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

}  // namespace eng
