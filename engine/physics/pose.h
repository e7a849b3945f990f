// A 2D place and angle, as a node or a Box2D body had it at the last sync.
#pragma once

#include "engine/base/math.h"

namespace eng {

struct Pose {
    Vec2 position;
    float angle = 0;  // degrees for a node, radians for a body
    constexpr bool operator==(const Pose&) const = default;
};

}  // namespace eng
