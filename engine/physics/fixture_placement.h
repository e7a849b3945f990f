// Where a collider's box sits on the body it is part of and what it is made
// of, in Box2D's terms (world units, radians), worked out from its node.
#pragma once

#include "engine/base/math.h"

namespace eng {

class BoxCollider;
class Node;

struct FixturePlacement {
    Vec2 center;       // in the body's frame, world units
    Vec2 halfExtents;  // world units, never below the smallest Box2D can use
    float angle = 0;   // radians, relative to the body
    bool trigger = false;
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
};

// The box of `collider` on a body that sits where `bodyNode` is. Unusable
// field values are clamped (density, friction and bounciness to 0 and up).
FixturePlacement placementOf(const BoxCollider& collider, const Node& bodyNode);
// Equal up to float noise from the node chain, which must not rebuild a fixture every tick.
bool samePlacement(const FixturePlacement& a, const FixturePlacement& b);
// Warns about each field of `collider` that placementOf has to clamp.
void warnAboutBadFields(const BoxCollider& collider);

}  // namespace eng
