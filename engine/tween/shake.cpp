// Shake path: directions come from a small generator seeded per shake. Moving
// forward costs one step per segment; any other jump replays from the seed,
// so progress may be evaluated in any order (loops, yoyo).
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A tiny deterministic generator; returns a number in [0, 1).
float nextUnit(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

// Point `k` (1..points) of the path, in direction `angle`; zero beyond the last.
Vec2 pathPoint(const ShakeSettings& shake, int points, int k, float angle) {
    if (k > points) return {0, 0};
    float length = shake.strength * static_cast<float>(points - k + 1) / static_cast<float>(points);
    return {std::cos(degToRad(angle)) * length, std::sin(degToRad(angle)) * length};
}

// Turns the direction on by one oscillation: about 180 degrees, ± the randomness.
void turn(const ShakeSettings& shake, ShakePath& path) {
    float randomness = std::clamp(shake.randomness, 0.0f, 180.0f);
    path.angle += 180.0f + (nextUnit(path.state) * 2 - 1) * randomness;
}

// Sets `path` to segment `segment`, replaying the directions from the seed.
void replaySegment(const ShakeSettings& shake, int points, int segment, ShakePath& path) {
    path.state = shake.seed;
    path.angle = nextUnit(path.state) * 360.0f;
    float nearAngle = path.angle;
    for (int k = 2; k <= segment + 1; ++k) {
        nearAngle = path.angle;
        turn(shake, path);
    }
    path.corner[0] = segment == 0 ? Vec2{0, 0} : pathPoint(shake, points, segment, nearAngle);
    path.corner[1] = pathPoint(shake, points, segment + 1, path.angle);
    path.segment = segment;
}

// Moves `path` on to the segment after it: its far end becomes the near one.
void nextSegment(const ShakeSettings& shake, int points, ShakePath& path) {
    turn(shake, path);
    path.corner[0] = path.corner[1];
    path.corner[1] = pathPoint(shake, points, path.segment + 2, path.angle);
    ++path.segment;
}

}  // namespace

Vec2 shakeOffset(const ShakeSettings& shake, float progress, ShakePath& path) {
    int points = std::max(1, shake.vibrato);
    int segments = points + 1;  // zero, the points, zero again
    float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    int segment = std::min(static_cast<int>(at), segments - 1);
    if (path.segment >= 0 && segment == path.segment + 1)
        nextSegment(shake, points, path);
    else if (segment != path.segment)
        replaySegment(shake, points, segment, path);
    return path.corner[0] + (path.corner[1] - path.corner[0]) * (at - static_cast<float>(segment));
}

}  // namespace eng
