// The Box2D world behind the engine's bodies and colliders: syncing with the
// nodes, stepping, ray casts, overlap queries and trigger overlaps.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/b2_distance.h>

#include "engine/base/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/fixture_placement.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/node.h"

namespace eng {

using physics::fromB2;
using physics::poseOf;
using physics::toB2;

namespace {

// Keeps Box2D's bodies and fixtures in step with the nodes and finds what they touch. Components
// join and leave through the add and remove calls; lists of handles remember them. A tick, a ray
// cast or an overlap query first runs syncFromNodes, so Box2D works with the nodes' current
// places; step then advances the world, writes moved bodies back and passes trigger pairs to the
// tracker. Two remembered poses for a body, its node's and its own, tell moves made by game code
// from moves made by Box2D.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A node's world place and angle (degrees).
Pose nodePoseOf(const Node& node) { return {node.position().xy(), node.rotation()}; }

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool finite(const Pose& p) { return finite(p.position) && std::isfinite(p.angle); }

std::string where(const Component& c) {
    return std::string(c.typeName()) + " on \"" + c.node().path() + "\"";
}

BoxCollider* colliderOf(b2Fixture* fixture) {
    // Null when the packed id resolves to nothing or to another type, so callers must test the
    // result.
    Object* object = ObjectRegistry::instance().resolve(physics::unpackId(fixture->GetUserData().pointer));
    return dynamic_cast<BoxCollider*>(object);
}

// The nearest body in the world on `node` or above it.
PhysicsBody* bodyAbove(const Node& node) {
    // A body that is out of the world is passed over, so its colliders go to the next live one up.
    for (const Node* n = &node; n; n = n->parent())
        if (PhysicsBody* body = n->getComponent<PhysicsBody>(); body && body->inWorld()) return body;
    return nullptr;
}

// The body's type, after putting an out-of-range value from a template right.
b2BodyType typeOf(PhysicsBody& body) {
    switch (body.bodyType) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    log::warning(where(body) + ": bodyType " + std::to_string(static_cast<int>(body.bodyType)) +
                 " is not 0 (dynamic), 1 (kinematic) or 2 (static); using dynamic");
    // Stored back because applySettings comes here on each sync and would otherwise repeat the
    // warning.
    body.bodyType = BodyType::Dynamic;
    return b2_dynamicBody;
}

// A damping value Box2D can use; a bad one is set to 0 with a warning.
float dampingOf(PhysicsBody& body, float& damping, const char* name) {
    // Negated to catch NaN as well. Writing 0 through the reference changes the component's own
    // field, so the warning is not repeated on the next sync.
    if (!(damping >= 0)) {
        log::warning(where(body) + ": " + name + " is not 0 or more; using 0");
        damping = 0;
    }
    return damping;
}

// Gives a dynamic body whose colliders weigh nothing a mass of 1 (and no spin),
// as Box2D would leave it unmoved by anything.
void keepWeight(b2Body& body) {
    // Once the mass is 1, later calls return here until a type, rotation lock or fixture change
    // makes Box2D compute the mass afresh.
    if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
    b2MassData data;
    data.mass = 1;
    data.center = b2Vec2(0, 0);
    data.I = 0;
    body.SetMassData(&data);
}

// Whether two fixtures' boxes share any point (the skin Box2D adds does not count).
bool shapesOverlap(b2Fixture& a, b2Fixture& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    input.transformA = a.GetBody()->GetTransform();
    input.transformB = b.GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    // A count of 0 marks the cache as empty; b2Distance would otherwise start from uninitialised
    // indices.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Overlapping boxes have distance 0; the margin, about 0.0000012 world units, absorbs rounding
    // for boxes that just touch.
    return output.distance < 10.0f * b2_epsilon;
}

// Collects the fixtures whose fat boxes meet an area.
class FixtureCollector final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True asks for the next fixture; false would end the query at the first.
        return true;
    }
};

// Keeps the nearest fixture a ray meets, triggers only when asked.
class NearestHit final : public b2RayCastCallback {
public:
    explicit NearestHit(bool hitTriggers) : hitTriggers_(hitTriggers) {}
    BoxCollider* collider = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
        if (fixture->IsSensor() && !hitTriggers_) return -1;  // not there for this ray
        BoxCollider* c = colliderOf(fixture);
        if (!c) return -1;
        // Overwrites without comparing fractions, because returning f clips the ray: after a hit
        // at 0.8, one at 0.3 can still be reported but one at 0.9 cannot, so the last hit kept is
        // the nearest.
        collider = c;
        point = p;
        normal = n;
        fraction = f;
        return f;  // only nearer hits from now on
    }

private:
    bool hitTriggers_;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

PhysicsWorld::~PhysicsWorld() {
    // Box2D frees every body with its world; nothing may keep pointing at them.
    for (auto& h : bodies_)
        if (PhysicsBody* b = h.get()) b->body_ = nullptr;
    for (auto& h : colliders_)
        if (BoxCollider* c = h.get()) {
            c->fixture_ = nullptr;
            c->ownBody_ = nullptr;
        }
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) {
    // A NaN here would pass into velocities at the next step, and from there into node positions
    // through writeBack.
    if (!finite(gravity)) {
        log::warning("physics: gravity must be finite; keeping the old one");
        return;
    }
    world_->SetGravity(toB2(gravity));
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

// ---- the tick

void PhysicsWorld::step(float dt) {
    syncFromNodes();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (auto& h : bodies_)
        if (PhysicsBody* b = h.get()) writeBack(*b);
    // Gathered after the step, so the pairs show where bodies ended up. The list is complete
    // before update runs, so colliders may join or leave during its calls without disturbing the
    // loop that built it.
    triggers_.update(triggerOverlaps());
}

void PhysicsWorld::syncFromNodes() {
    // Dead handles go first, since the loops below dereference without checking.
    std::erase_if(bodies_, [](const Handle<PhysicsBody>& h) { return !h; });
    for (auto& h : bodies_) {
        PhysicsBody& body = *h.get();
        // Settings come before the pose, so that a changed type is already in force when
        // pushNodePose asks whether the body is dynamic.
        applySettings(body);
        pushNodePose(body);
    }
    syncAllColliders();
    // Must follow the collider sync: building or destroying a fixture can make Box2D recompute the
    // mass, which would undo the weight given here.
    for (auto& h : bodies_) keepWeight(*h->body_);
}

void PhysicsWorld::pushNodePose(PhysicsBody& body) {
    Pose now = nodePoseOf(body.node());
    // writeBack stores the node's pose after its own write, so a move by Box2D does not come back
    // here as a teleport.
    if (now == body.nodePose_) return;
    if (!finite(now)) {
        if (finite(body.nodePose_)) log::warning(where(body) + ": the node's place is not finite; the body stays");
        // Storing the bad pose limits the warning to one: NaN never equals itself, so this branch
        // runs again next tick, but the test above then finds the old pose not finite either.
        body.nodePose_ = now;
        return;
    }
    body.body_->SetTransform(toB2(now.position), degToRad(now.angle));
    // SetTransform does not wake a body, so a sleeping one lifted off the ground would hang in the
    // air.
    if (body.body_->GetType() == b2_dynamicBody) body.body_->SetAwake(true);
    body.nodePose_ = now;
    // Marks this as the starting point, so writeBack touches the node only if the step moves the
    // body further.
    body.bodyPose_ = poseOf(*body.body_);
}

void PhysicsWorld::writeBack(PhysicsBody& body) {
    if (!body.body_ || body.body_->GetType() == b2_staticBody) return;
    Pose now = poseOf(*body.body_);
    if (now == body.bodyPose_) return;  // asleep or still: leave the node exactly as it is
    Node& node = body.node();
    node.setPosition({now.position.x, now.position.y, node.position().z});
    // Skipped when the angle is unchanged, so that a trip through radians and back cannot nudge a
    // node set to exactly 30 degrees.
    if (now.angle != body.bodyPose_.angle) node.setRotation(radToDeg(now.angle));
    body.bodyPose_ = now;
    // Read back from the node instead of copied from the body: rounding in the node's own
    // transform would otherwise look like a move by game code on the next tick.
    body.nodePose_ = nodePoseOf(node);
}

void PhysicsWorld::applySettings(PhysicsBody& body) {
    // The body must be in the world; callers check body_ or have just created it.
    b2Body& b = *body.body_;
    b2BodyType type = typeOf(body);
    // A change of type or of fixed rotation makes Box2D recompute the mass; a weightless body gets
    // its 1 back from keepWeight at the next sync.
    if (b.GetType() != type) b.SetType(type);
    if (b.GetGravityScale() != body.gravityScale) b.SetGravityScale(body.gravityScale);
    if (b.IsFixedRotation() != body.fixedRotation) b.SetFixedRotation(body.fixedRotation);
    float linear = dampingOf(body, body.linearDamping, "linearDamping");
    if (b.GetLinearDamping() != linear) b.SetLinearDamping(linear);
    float angular = dampingOf(body, body.angularDamping, "angularDamping");
    if (b.GetAngularDamping() != angular) b.SetAngularDamping(angular);
    // Disabling takes the fixtures out of the broad phase but does not destroy them, so colliders
    // go on syncing and enabling needs no rebuild.
    if (b.IsEnabled() != body.simulated_) b.SetEnabled(body.simulated_);
}

// ---- bodies

void PhysicsWorld::addBody(PhysicsBody& body) {
    if (body.body_) return;
    Pose pose = nodePoseOf(body.node());
    b2BodyDef def;
    def.type = typeOf(body);
    if (finite(pose)) {
        def.position = toB2(pose.position);
        def.angle = degToRad(pose.angle);
    } else {
        log::warning(where(body) + ": the node's place is not finite; the body starts at (0, 0)");
    }
    // Carries over velocity set before joining, or saved by removeBody when the body last left.
    def.linearVelocity = toB2(body.velocity_);
    def.angularVelocity = body.angularVelocity_;
    body.body_ = world_->CreateBody(&def);
    // Needs body_ to be set already, as does the collider sync below, which finds this body
    // through inWorld().
    applySettings(body);
    // Kept even when not finite: pushNodePose then adds no second warning, and it moves the body
    // once the node has a usable place.
    body.nodePose_ = pose;
    body.bodyPose_ = poseOf(*body.body_);
    bodies_.emplace_back(&body);
    syncCollidersUnder(body.node());  // colliders on the node and below move onto it
}

void PhysicsWorld::removeBody(PhysicsBody& body) {
    if (!body.body_) return;
    // Saved before the body is destroyed, so that velocity() still answers and addBody can restore
    // it.
    body.velocity_ = fromB2(body.body_->GetLinearVelocity());
    body.angularVelocity_ = body.body_->GetAngularVelocity();
    // Fixtures are dropped first because DestroyBody frees them too, which would leave fixture_
    // pointing at freed memory.
    for (auto& h : colliders_)
        if (BoxCollider* c = h.get(); c && c->fixture_ && c->fixture_->GetBody() == body.body_) dropFixture(*c);
    world_->DestroyBody(body.body_);
    // Cleared before the collider sync, so that bodyAbove no longer picks this body.
    body.body_ = nullptr;
    std::erase(bodies_, Handle<PhysicsBody>(&body));
    syncCollidersUnder(body.node());  // its colliders move to the next body up, or to bodies of their own
}

// ---- colliders

void PhysicsWorld::addCollider(BoxCollider& collider) {
    if (collider.fixture_) return;
    colliders_.emplace_back(&collider);
    syncCollider(collider);
}

void PhysicsWorld::removeCollider(BoxCollider& collider) {
    dropFixture(collider);
    dropOwnBody(collider);
    std::erase(colliders_, Handle<BoxCollider>(&collider));
    triggers_.forget(collider.id());
}

void PhysicsWorld::syncAllColliders() {
    std::erase_if(colliders_, [](const Handle<BoxCollider>& h) { return !h; });
    for (auto& h : colliders_) syncCollider(*h.get());
}

void PhysicsWorld::syncCollidersUnder(const Node& node) {
    // Only colliders on this node or below it can have its body as their nearest, so the others
    // keep their owner.
    for (auto& h : colliders_)
        if (BoxCollider* c = h.get(); c && (&c->node() == &node || c->node().isDescendantOf(&node))) syncCollider(*c);
}

// Puts the collider's fixture on the body it belongs to now, rebuilt when its box has changed.
void PhysicsWorld::syncCollider(BoxCollider& collider) {
    PhysicsBody* owner = bodyAbove(collider.node());
    if (owner)
        dropOwnBody(collider);
    else
        placeOwnBody(collider);
    b2Body* body = owner ? owner->body_ : collider.ownBody_;
    // With a body of its own, the box is measured from the collider's own node: at scale 0.01 an
    // offset of (50, 0) gives a centre of (0.5, 0) wherever the node goes. Moving the node
    // therefore needs only a new transform, not a new fixture.
    const Node& bodyNode = owner ? owner->node() : collider.node();
    FixturePlacement want = placementOf(collider, bodyNode);
    // The body is compared as well as the box, since a reparented collider can keep the same
    // placement on a different body. Keeping the fixture also keeps its contacts.
    if (collider.fixture_ && collider.fixture_->GetBody() == body && samePlacement(want, collider.placement_)) return;
    dropFixture(collider);
    warnAboutBadFields(collider);
    b2PolygonShape shape;
    shape.SetAsBox(want.halfExtents.x, want.halfExtents.y, toB2(want.center), want.angle);
    b2FixtureDef def;
    // The shape may live on the stack, because CreateFixture makes its own copy.
    def.shape = &shape;
    def.density = want.density;
    def.friction = want.friction;
    def.restitution = want.restitution;
    def.isSensor = want.trigger;
    // Index 3 with generation 2 packs to 3 * 2^32 + 2 = 12884901890, which unpackId splits again.
    def.userData.pointer = physics::packId(collider.id());
    collider.fixture_ = body->CreateFixture(&def);
    collider.placement_ = want;
    collider.attachedTo_ = owner;
}

// Makes the collider's own static body, or moves it to where its node is now.
void PhysicsWorld::placeOwnBody(BoxCollider& collider) {
    Pose pose = nodePoseOf(collider.node());
    // Replaced before the comparison below, as a NaN pose would differ from itself and move the
    // body on each sync.
    if (!finite(pose)) pose = {};
    if (!collider.ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(pose.position);
        def.angle = degToRad(pose.angle);
        collider.ownBody_ = world_->CreateBody(&def);
    } else if (pose != collider.ownNodePose_) {
        collider.ownBody_->SetTransform(toB2(pose.position), degToRad(pose.angle));
    }
    collider.ownNodePose_ = pose;
}

void PhysicsWorld::dropFixture(BoxCollider& collider) {
    if (!collider.fixture_) return;
    collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
    collider.attachedTo_.reset();
}

void PhysicsWorld::dropOwnBody(BoxCollider& collider) {
    if (!collider.ownBody_) return;
    // DestroyBody frees this fixture along with the body, so the pointer is just cleared.
    if (collider.fixture_ && collider.fixture_->GetBody() == collider.ownBody_) collider.fixture_ = nullptr;
    world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
}

// ---- queries

std::vector<b2Fixture*> PhysicsWorld::fixturesOverlapping(b2Fixture& fixture) {
    b2AABB area;
    fixture.GetShape()->ComputeAABB(&area, fixture.GetBody()->GetTransform(), 0);
    FixtureCollector collector;
    world_->QueryAABB(&collector, area);
    // The query compares enlarged boxes, so near misses are in the list until the exact test
    // removes them. The same-body test also removes the fixture itself.
    std::erase_if(collector.found, [&](b2Fixture* other) {
        return other->GetBody() == fixture.GetBody() || !shapesOverlap(fixture, *other);
    });
    return collector.found;
}

std::vector<ColliderPair> PhysicsWorld::triggerOverlaps() {
    std::vector<ColliderPair> pairs;
    for (auto& h : colliders_) {
        BoxCollider* trigger = h.get();
        if (!trigger || !trigger->fixture_ || !trigger->fixture_->IsSensor()) continue;
        b2Body& body = *trigger->fixture_->GetBody();
        // A disabled body still has its fixtures, so a trigger on one must be skipped here.
        // Disabled bodies on the other side are already out of the broad phase and are not found.
        if (!body.IsEnabled()) continue;
        for (b2Fixture* other : fixturesOverlapping(*trigger->fixture_)) {
            bool bothStatic = body.GetType() == b2_staticBody && other->GetBody()->GetType() == b2_staticBody;
            // Two overlapping triggers give two pairs, (A, B) and (B, A), because each takes its
            // turn as the trigger.
            if (BoxCollider* c = colliderOf(other); c && !bothStatic) pairs.push_back({h, Handle<BoxCollider>(c)});
        }
    }
    return pairs;
}

std::vector<Node*> PhysicsWorld::overlaps(const BoxCollider& collider) {
    // Comes before fixture_ is read, because the sync may replace the fixture or move it to
    // another body.
    syncFromNodes();
    std::vector<Node*> nodes;
    if (!collider.fixture_ || !collider.fixture_->GetBody()->IsEnabled()) return nodes;
    for (b2Fixture* other : fixturesOverlapping(*collider.fixture_)) {
        BoxCollider* c = colliderOf(other);
        // A node with several overlapping colliders is listed once.
        if (c && std::find(nodes.begin(), nodes.end(), &c->node()) == nodes.end()) nodes.push_back(&c->node());
    }
    return nodes;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance, bool hitTriggers) {
    float length = direction.length();
    // The negated comparisons reject NaN along with values out of range.
    if (!finite(origin) || !(length > 0) || !std::isfinite(length) || !(maxDistance >= 0) ||
        !std::isfinite(maxDistance)) {
        log::warning("physics raycast: origin and direction must be finite, the direction not zero, and "
                     "maxDistance finite and 0 or more; nothing is hit");
        return std::nullopt;
    }
    // A valid request that can reach nothing, so there is no warning; Box2D asserts that a ray has
    // some length.
    if (maxDistance == 0) return std::nullopt;
    syncFromNodes();
    // Direction (3, 4) has length 5, so a maxDistance of 10 puts the end at origin + (6, 8). A hit
    // at fraction 0.25 is then 2.5 units away.
    Vec2 end = origin + direction * (maxDistance / length);
    NearestHit nearest(hitTriggers);
    world_->RayCast(&nearest, toB2(origin), toB2(end));
    if (!nearest.collider) return std::nullopt;
    BoxCollider& c = *nearest.collider;
    return RayHit{Handle<Node>(&c.node()), Handle<BoxCollider>(&c), fromB2(nearest.point), fromB2(nearest.normal),
                  nearest.fraction * maxDistance};
}

}  // namespace eng
