// BoxCollider: joins and leaves the physics world with its live state; its size rule.
#include "engine/physics/box_collider.h"

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/scene/rect_size.h"

namespace eng {

// Passes the collider's settings to the field visitor and ties its time in the physics world to
// being enabled. PhysicsWorld, a friend, sets the private links that attachedBody and onDisable
// read.
void BoxCollider::fields(Fields& f) {
    f("size", size);
    f("offset", offset);
    f("isTrigger", isTrigger);
    f("density", density);
    f("friction", friction);
    f("bounciness", bounciness);
}

Vec2 BoxCollider::effectiveSize() const {
    // Only (0, 0) counts as unset: a size of (0, 50) is returned as it stands.
    if (size != Vec2{}) return size;
    if (const RectSize* rect = node().getComponent<RectSize>()) return rect->size;
    return {100, 100};
}

PhysicsBody* BoxCollider::attachedBody() const { return fixture_ ? attachedTo_.get() : nullptr; }

void BoxCollider::onEnable() { world().physics().addCollider(*this); }

void BoxCollider::onDisable() {
    if (fixture_ || ownBody_) world().physics().removeCollider(*this);
}

}  // namespace eng
