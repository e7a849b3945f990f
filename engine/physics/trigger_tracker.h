// Turns each physics tick's set of overlapping collider pairs into trigger
// calls: enter for a new pair, stay for one that lasts, exit for one that ended.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/object.h"

namespace eng {

class BoxCollider;

// Two colliders that overlap, `a` the one with the smaller id.
struct ColliderPair {
    Handle<BoxCollider> a, b;
};

class TriggerTracker {
public:
    // Compares `overlapping` (any order, repeats allowed) with the last tick's
    // pairs and makes the calls. Handlers may add, remove and destroy anything.
    void update(std::vector<ColliderPair> overlapping);
    // Drops every pair with `collider`, which has left the world: no exit call.
    void forget(ObjectId collider);
    size_t pairCount() const { return current_.size(); }

private:
    std::vector<ColliderPair> current_;  // sorted by (a, b)
};

}  // namespace eng
