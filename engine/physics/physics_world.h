// The 2D physics of one engine World: a Box2D world (one world unit is one
// metre) with the world's PhysicsBody and BoxCollider components in it.
//
// Each physics tick, step():
//   1. pushes node moves into bodies: static and kinematic bodies, and dynamic
//      ones whose node code has moved since the last sync (a teleport), and
//      rebuilds any collider whose box, material or body has changed;
//   2. steps Box2D (8 velocity and 3 position iterations);
//   3. writes every body Box2D has moved back to its node (world position and
//      rotation; z is kept);
//   4. makes the trigger calls (see trigger_handler.h).
// Components join in onEnable and leave in onDisable, at once, so nothing
// touches a destroyed or inactive node even later in the same frame. No game
// code runs while Box2D is locked (there are no contact callbacks, and
// queries collect their results before returning), so joining and leaving
// always apply at once.
//
// Trigger overlaps need a non-static body on at least one side, as Box2D's
// contacts do; colliders on the same body never overlap each other.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/base/object.h"

class b2Body;
class b2Fixture;
class b2World;

namespace eng {

class BoxCollider;
class Node;
class PhysicsBody;

// The first collider a ray meets.
struct RayHit {
    Handle<Node> node;              // the collider's node
    Handle<BoxCollider> collider;
    Vec2 point;                     // world units
    Vec2 normal;                    // unit length, out of the face hit
    float distance = 0;             // world units from the ray's origin
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // World units per second squared; (0, -9.81) unless set.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // One physics tick of `dt` seconds (the World calls it with the fixed step).
    void step(float dt);

    // The first collider hit by a ray from `origin` along `direction` (any
    // length but zero) within `maxDistance` world units; triggers only when
    // asked. A collider the ray starts inside is not hit. Sees the nodes
    // where they are now.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxDistance, bool hitTriggers = false);
    // The nodes of the colliders (triggers too) whose boxes overlap `collider`'s,
    // other than those on its own body; empty when it is not in the world.
    // Sees the nodes where they are now. The pointers are good until a node is destroyed.
    std::vector<Node*> overlaps(const BoxCollider& collider);

    // Bodies in Box2D, a collider's own static bodies included.
    size_t bodyCount() const;

    // ---- used by PhysicsBody and BoxCollider
    void addBody(PhysicsBody& body);
    void removeBody(PhysicsBody& body);
    // Applies the body's fields (type, gravity scale, damping, ...) now.
    void applySettings(PhysicsBody& body);
    void addCollider(BoxCollider& collider);
    void removeCollider(BoxCollider& collider);

private:
    void syncFromNodes();
    void pushNodePose(PhysicsBody& body);
    void writeBack(PhysicsBody& body);
    void syncCollider(BoxCollider& collider);
    void placeOwnBody(BoxCollider& collider);
    void buildFixture(BoxCollider& collider, b2Body& body, const Node& bodyNode);
    void dropFixture(BoxCollider& collider);
    void dropOwnBody(BoxCollider& collider);
    void syncAllColliders();
    void syncCollidersUnder(const Node& node);
    std::vector<ColliderPair> triggerOverlaps();
    std::vector<b2Fixture*> fixturesOverlapping(b2Fixture& fixture);

    std::unique_ptr<b2World> world_;
    std::vector<Handle<PhysicsBody>> bodies_;
    std::vector<Handle<BoxCollider>> colliders_;
    TriggerTracker triggers_;
};

}  // namespace eng
