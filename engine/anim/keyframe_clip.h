// Keyframe clips: named tracks of keys that move, turn, scale, fade or switch
// nodes over time, and how a track reads at a moment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace eng {

// What a track changes on its node.
enum class KeyProperty {
    Position,  // local position (layout units)
    Rotation,  // local rotation about z (degrees)
    Scale,     // local scale
    Alpha,     // alpha of the node's FadeGroup, else of its Image
    Active,    // the active flag; stepped, never blended
};

// The property named `name` ("position", "rotation", "scale", "alpha", "active"), or none.
std::optional<KeyProperty> keyPropertyNamed(std::string_view name);

// One key: a time in seconds into the clip and a value (x only for the
// single-number properties; 1 is on and 0 off for active).
struct Keyframe {
    float time = 0;
    Vec3 value;
};

struct KeyframeTrack {
    std::string path;  // node path relative to the animator's node; "" is the node itself
    KeyProperty property = KeyProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time, at least one
};

struct KeyframeClip {
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
    std::vector<KeyframeTrack> tracks;
};

// The track's value at `time`: the first key's value before it, the last
// key's after it, linear in between (active holds the earlier key's value).
Vec3 sampleTrack(const KeyframeTrack& track, float time);

}  // namespace eng
