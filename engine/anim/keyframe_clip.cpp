// Property names and sampling of keyframe tracks.
#include "engine/anim/keyframe_clip.h"

#include <algorithm>

namespace eng {

// Turns property names into KeyProperty values and reads a track's value at a given time; names
// match exactly, case included.
std::optional<KeyProperty> keyPropertyNamed(std::string_view name) {
    if (name == "position") return KeyProperty::Position;
    if (name == "rotation") return KeyProperty::Rotation;
    if (name == "scale") return KeyProperty::Scale;
    if (name == "alpha") return KeyProperty::Alpha;
    if (name == "active") return KeyProperty::Active;
    return std::nullopt;
}

Vec3 sampleTrack(const KeyframeTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    // Finds the first key later than `time`, so of several keys at the same time the last one
    // counts. Keys [0, 0] and [1, -360] read at 0.25 give t = 0.25 and x = -90.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& before = *(next - 1);
    if (track.property == KeyProperty::Active) return before.value;
    float span = next->time - before.time;
    float t = span > 0 ? (time - before.time) / span : 1.0f;
    return lerp(before.value, next->value, t);
}

}  // namespace eng
