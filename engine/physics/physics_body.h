// A rigid body for its node. Box2D moves a dynamic body and its node follows;
// a static or kinematic body follows its node, and so does a dynamic one
// whose node code has moved (a teleport). Its shape comes from the
// BoxColliders on its node and on descendants without a body of their own;
// their density gives it its mass.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/pose.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

class b2Body;

namespace eng {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

class PhysicsBody final : public Component {
    ENG_COMPONENT(PhysicsBody)
public:
    BodyType bodyType = BodyType::Dynamic;  // changes apply on the next tick (setBodyType: at once)
    float gravityScale = 1;                 // times the world's gravity; negative floats up
    bool fixedRotation = false;             // true: never turns
    float linearDamping = 0;                // >= 0; slows its movement
    float angularDamping = 0;               // >= 0; slows its turning

    void fields(Fields& f) override;

    // Linear velocity in world units per second; kept while the body is out of the world.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // An impulse (mass times world units per second) at the centre of mass; dynamic bodies only.
    void addImpulse(Vec2 impulse);
    // A body that is not simulated is left alone by Box2D: it does not move, touches nothing
    // and is not hit by queries. It keeps its velocity for when it is simulated again.
    void setSimulated(bool simulated);
    bool simulated() const { return simulated_; }
    // Changes the type at once (also fine while it moves).
    void setBodyType(BodyType type);
    // Mass from its colliders' density and size; a dynamic body that would weigh nothing weighs 1.
    float mass() const;
    // True while it is in the physics world (active, enabled and not destroyed).
    bool inWorld() const { return body_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;  // owned by the physics world while this is live
    Vec2 velocity_;
    float angularVelocity_ = 0;  // radians per second
    bool simulated_ = true;
    Pose nodePose_;  // the node's world pose at the last sync
    Pose bodyPose_;  // the body's pose at the last sync
};

}  // namespace eng
