// The offset path of a scale shake: a fading zig-zag through random directions
// in the xy plane, from zero back to exactly zero.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace eng {

// Settings of a shake; tween::shakeScale explains each one.
struct ShakeSettings {
    float strength = 0;     // largest offset, in scale units
    int vibrato = 10;       // oscillations over the whole duration, at least 1
    float randomness = 90;  // degrees of random turn per oscillation, 0..180
    uint32_t seed = 0;      // picks the directions; drawn from the world's Random
};

// The segment last evaluated, so a shake works out a direction only when it
// moves on to the next segment (one step) instead of every frame. Reset it
// (segment -1) whenever the settings change.
struct ShakePath {
    int segment = -1;
    Vec2 corner[2];      // the segment's two ends
    uint32_t state = 0;  // the generator after the far end's direction
    float angle = 0;     // the far end's direction, degrees
};

// The offset at `progress` 0..1. The path visits `vibrato` points whose
// distance fades linearly from `strength` to strength / vibrato, each turned
// about 180 degrees (plus up to ±randomness) from the one before, with
// straight segments between them. It is exactly zero at 0 and at 1 and never
// longer than `strength`. The same settings always give the same path.
Vec2 shakeOffset(const ShakeSettings& shake, float progress, ShakePath& path);

}  // namespace eng
