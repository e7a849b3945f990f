// Sampling a channel's keyframes at a time: linear between keys, held after a
// stepped key, clamped to the first and last keys outside them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/armature_data.h"

namespace eng {

// The value of `keys` (not empty, rising times) at `time`, interpolated.
template <class T>
T sampleLinear(const std::vector<Key<T>>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    const Key<T>& key = *(next - 1);
    if (next == keys.end() || key.stepped) return key.value;
    float t = (time - key.time) / (next->time - key.time);
    return key.value + (next->value - key.value) * t;
}

// The value of `keys` (not empty, rising times) at `time`, each held until the next key.
template <class T>
T sampleHeld(const std::vector<Key<T>>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

}  // namespace eng
