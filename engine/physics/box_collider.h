// A box that collides or, as a trigger, only reports overlaps. It is part of
// the PhysicsBody on its node or on the nearest ancestor (a jar's walls as
// static children of the jar, a plate as a child of the burger); with no body
// above it, it gets a static body of its own that follows its node.
// Size and offset are in the node's local units (layout units under a canvas)
// and become world units through the node's world scale.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/fixture_placement.h"
#include "engine/physics/pose.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsBody;

class BoxCollider final : public Component {
    ENG_COMPONENT(BoxCollider)
public:
    Vec2 size{};        // (0, 0): the node's RectSize size, else 100 x 100
    Vec2 offset{};      // centre of the box from the node's origin
    bool isTrigger = false;  // true: overlaps are reported, nothing collides
    float density = 1;       // >= 0; mass per square world unit
    float friction = 0.4f;   // >= 0
    float bounciness = 0;    // >= 0; 1 bounces back as fast as it came

    void fields(Fields& f) override;

    // The size in local units that the box has now (see `size`).
    Vec2 effectiveSize() const;
    // The body it is part of; null while it has a static body of its own or is out of the world.
    PhysicsBody* attachedBody() const;
    // True while it is in the physics world.
    bool inWorld() const { return fixture_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    b2Fixture* fixture_ = nullptr;  // owned by the physics world while this is live
    b2Body* ownBody_ = nullptr;     // its own static body when no PhysicsBody is above it
    Handle<PhysicsBody> attachedTo_;
    FixturePlacement placement_;    // what the fixture was built from
    Pose ownNodePose_;              // the node's pose when the own body was last placed
};

}  // namespace eng
