// The tween calls game code uses. Each makes a tween on its target and returns
// a TweenRef for chaining:
//     tween::moveLocal(node, {x, y, 0}, 0.3f).ease(Ease::Linear).onComplete([] { ... });
//     tween::sequence(this).append(tween::scale(node, 1.2f, 0.1f)).appendInterval(1.0f).loops(-1);
// The world is the target's. Timing, for every tween:
// - It starts on the first tween phase after it was made: the same frame when
//   made in a frame tick, routine or button action; the next frame when made
//   in a tween callback or between frames. That phase already advances it by
//   the frame's time. Start values are read when it starts (after its delay;
//   in a sequence, when the sequence reaches it).
// - A zero-duration tween without delay sets its end value and runs its
//   completion in that same tween phase.
// - It stops quietly, without its completion, once its target or owner is
//   destroyed (a scene load destroys the scene's nodes, and their tweens with them).
// A null target logs a warning and gives an inert ref; a destroyed one gives an
// inert ref. Durations and delays below 0 log a warning and count as 0.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/tween/tween_ref.h"

namespace eng {

class Node;
class Component;
class Image;
class FadeGroup;
class RectSize;
class World;

// Shortest turns the short way round (350 to 20 goes up by 30); Beyond360 goes
// straight from value to value, so 0 to 360 spins once.
enum class RotateMode { Shortest, Beyond360 };

namespace tween {

// ---- node transform
// World position to `target` (world units).
TweenRef move(Node* node, Vec3 target, float duration);
// Local position to `target` (layout units under a canvas).
TweenRef moveLocal(Node* node, Vec3 target, float duration);
// Local position x or y alone.
TweenRef moveLocalX(Node* node, float x, float duration);
TweenRef moveLocalY(Node* node, float y, float duration);
// Local euler rotation in degrees; z is the 2D angle: rotateLocal(node, {0, 0, 20}, 0.4f).
TweenRef rotateLocal(Node* node, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
// World angle in z (x and y are taken as local).
TweenRef rotate(Node* node, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
// Local scale: uniform on all three axes, per axis, or x or y alone.
TweenRef scale(Node* node, float uniform, float duration);
TweenRef scale(Node* node, Vec3 target, float duration);
TweenRef scaleX(Node* node, float x, float duration);
TweenRef scaleY(Node* node, float y, float duration);
// Shakes the local scale in x and y and ends exactly at the scale it started from.
// strength: the largest offset added to the scale, reached at the start and
// fading out linearly to nothing. vibrato: oscillations over the duration.
// randomness: 0..180 degrees of random change of direction per oscillation
// (0 shakes along one line). Directions come from the world's Random, so a
// seeded world shakes the same way every run. The ease does not apply.
TweenRef shakeScale(Node* node, float duration, float strength, int vibrato = 10, float randomness = 90);

// ---- UI
// Image alpha or fade-group alpha to `alpha`.
TweenRef fade(Image* image, float alpha, float duration);
TweenRef fade(FadeGroup* group, float alpha, float duration);
// Image colour, alpha included.
TweenRef color(Image* image, Color target, float duration);
// RectSize::size to `target`.
TweenRef size(RectSize* rect, Vec2 target, float duration);

// ---- sequences
// An empty timeline owned by `owner` (the node or component that makes it);
// it stops, with none of its callbacks, once the owner is gone. The owner is
// also its target for kill and isTweening.
SequenceRef sequence(const Node* owner);
SequenceRef sequence(const Component* owner);

// ---- control
// Stops every tween on `target` and every sequence it owns, including tweens
// inside sequences; with complete, each jumps to its end and runs its
// completion first. Tweens that those completions make keep running.
// Returns how many were stopped.
int kill(const Node* target, bool complete = false);
int kill(const Component* target, bool complete = false);
// Stops every tween named `id` in the current world (or in `world`). An empty id names no tween,
// here and in the queries below.
int killById(std::string_view id, bool complete = false);
int killById(World& world, std::string_view id, bool complete = false);
// True while a tween on `target` (named `id`) waits, is in its delay or runs.
bool isTweening(const Node* target);
bool isTweening(const Component* target);
bool isTweening(const Node* target, std::string_view id);
bool isTweening(const Component* target, std::string_view id);
// True while any tween named `id` in the current world waits, is in its delay or runs.
bool isTweeningId(std::string_view id);

}  // namespace tween
}  // namespace eng
