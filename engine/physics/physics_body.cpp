// PhysicsBody: joins and leaves the physics world with its live state; velocity and impulses.
#include "engine/physics/physics_body.h"

#include "engine/base/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eng {

using physics::fromB2;
using physics::toB2;

// Keeps a body's velocities and settings usable whether or not Box2D holds a body for it. While
// body_ is set, reads come from Box2D; otherwise they come from the stored velocities, which
// addBody hands to a new body and removeBody fills from the old one. The type and simulated
// setters apply at once on a live body and otherwise wait for addBody.
void PhysicsBody::fields(Fields& f) {
    f("bodyType", bodyType);
    f("gravityScale", gravityScale);
    f("fixedRotation", fixedRotation);
    f("linearDamping", linearDamping);
    f("angularDamping", angularDamping);
}

Vec2 PhysicsBody::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void PhysicsBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float PhysicsBody::angularVelocity() const {
    return radToDeg(body_ ? body_->GetAngularVelocity() : angularVelocity_);
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    // Stored in radians, as Box2D counts: 180 degrees is kept as about 3.14.
    angularVelocity_ = degToRad(degreesPerSecond);
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

void PhysicsBody::addImpulse(Vec2 impulse) {
    if (!body_) {
        log::warning("PhysicsBody on \"" + node().path() + "\" is not in the physics world; impulse dropped");
        return;
    }
    // The true wakes a sleeping body, which would otherwise ignore the impulse.
    body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void PhysicsBody::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) world().physics().applySettings(*this);
}

void PhysicsBody::setBodyType(BodyType type) {
    bodyType = type;
    if (body_) world().physics().applySettings(*this);
}

float PhysicsBody::mass() const { return body_ ? body_->GetMass() : 0.0f; }

void PhysicsBody::onEnable() { world().physics().addBody(*this); }

void PhysicsBody::onDisable() {
    if (body_) world().physics().removeBody(*this);
}

}  // namespace eng
