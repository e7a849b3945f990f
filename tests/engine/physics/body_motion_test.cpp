// Bodies fall, rest, follow their nodes and change type at run time.
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "tests/engine/physics/physics_scene.h"

namespace eng::test {
namespace {

class PhysicsBodyTest : public PhysicsScene {};

TEST_F(PhysicsBodyTest, ADroppedBoxComesToRestOnAStaticBox) {
    // The floor is a body of its own kind, or a bare collider that gets a static body.
    for (std::optional<BodyType> floorBody : {std::optional(BodyType::Static), std::optional<BodyType>()}) {
        SCOPED_TRACE(floorBody ? "static body" : "bare collider");
        Node* floor = box("Floor", {0, -300}, {800, 50}, floorBody);
        Node* crate = box("Crate", {30, 200}, {100, 100}, BodyType::Dynamic);
        tick(100);  // two seconds
        float floorTop = -300 + 25;
        EXPECT_NEAR(crate->localPosition().y - 50, floorTop, 3.0f);  // Box2D's contact skin is ~1.5 units
        EXPECT_NEAR(crate->localPosition().x, 30, 0.5f);
        EXPECT_NEAR(crate->rotation(), 0, 0.5f);
        EXPECT_LT(crate->getComponent<PhysicsBody>()->velocity().length(), 0.05f);
        floor->destroy();
        crate->destroy();
        tick();
    }
}

TEST_F(PhysicsBodyTest, WritesBackWorldPlaceAndKeepsZ) {
    Node* crate = box("Crate", {0, 0}, {100, 100}, BodyType::Dynamic);
    crate->setLocalPosition({0, 0, 7});
    crate->getComponent<PhysicsBody>()->setVelocity({1, 0});
    crate->getComponent<PhysicsBody>()->setAngularVelocity(90);
    physics().setGravity({0, 0});
    tick(50);  // one second at 1 world unit per second, 90 degrees per second
    EXPECT_NEAR(crate->position().x, 1, 0.01f);
    EXPECT_NEAR(crate->position().y, 0, 0.01f);
    EXPECT_NEAR(crate->localPosition().x, 100, 1);  // layout units under the canvas
    EXPECT_NEAR(crate->rotation(), 90, 0.5f);
    EXPECT_FLOAT_EQ(crate->position().z, 7);
}

TEST_F(PhysicsBodyTest, ABodyAddedWhileATweenMovesItsNodeStartsWhereTheNodeIsNow) {
    Node* cart = world.createNode("Cart", canvas);
    tween::moveLocal(cart, {400, 0, 0}, 1.0f).ease(Ease::Linear);
    tick(25);
    float xNow = cart->position().x;
    ASSERT_GT(xNow, 1.0f);
    auto* body = cart->addComponent<PhysicsBody>();
    body->gravityScale = 0;
    cart->addComponent<BoxCollider>()->size = {20, 20};

    EXPECT_EQ(hitBelow(xNow), "Cart");  // at once, where the node is
    EXPECT_EQ(hitBelow(0), "");
    tick(40);  // the tween goes on to its end and the body with it
    EXPECT_NEAR(cart->position().x, 4, 0.001f);
    EXPECT_EQ(hitBelow(4), "Cart");
    EXPECT_EQ(hitBelow(xNow), "");
}

TEST_F(PhysicsBodyTest, CodeMovingADynamicBodysNodeTeleportsIt) {
    Node* crate = box("Crate", {0, 0}, {100, 100}, BodyType::Dynamic);
    tick(10);
    crate->setPosition({-3, 2, 0});
    EXPECT_EQ(hitBelow(-3), "Crate");
    tick();
    EXPECT_NEAR(crate->position().x, -3, 0.001f);
    EXPECT_NEAR(crate->position().y, 2, 0.05f);  // falling again from there
    EXPECT_LT(crate->position().y, 2);
}

TEST_F(PhysicsBodyTest, AChildColliderIsPartOfItsAncestorsBody) {
    box("Floor", {0, -300}, {800, 50});
    Node* tray = world.createNode("Tray", canvas);
    tray->setLocalPosition({0, 200});
    tray->addComponent<PhysicsBody>();
    Node* plate = box("Plate", {0, -60}, {200, 20}, std::nullopt, tray);
    EXPECT_EQ(plate->getComponent<BoxCollider>()->attachedBody(), tray->getComponent<PhysicsBody>());
    EXPECT_EQ(physics().bodyCount(), 2u);  // the floor's own and the tray's

    tick(100);
    float plateBottom = plate->position().y * 100 - 10;
    EXPECT_NEAR(plateBottom, -275, 3.0f);  // the tray rests on its plate
    EXPECT_NEAR(tray->localPosition().y, -275 + 10 + 60, 3.0f);
    EXPECT_EQ(hitBelow(0), "Plate");
}

TEST_F(PhysicsBodyTest, ChangesAtRunTimeApplyAtOnce) {
    struct Case {
        const char* name;
        void (*change)(PhysicsBody&);
        bool keepsFalling;
        const char* hitAfter;
    };
    const Case cases[] = {
        {"made static", [](PhysicsBody& b) { b.setBodyType(BodyType::Static); }, false, "Crate"},
        {"made kinematic", [](PhysicsBody& b) { b.bodyType = BodyType::Kinematic; b.setVelocity({}); }, false, "Crate"},
        {"not simulated", [](PhysicsBody& b) { b.setSimulated(false); }, false, ""},
        {"no gravity", [](PhysicsBody& b) { b.gravityScale = 0; b.setVelocity({}); }, false, "Crate"},
        // Its collider falls back to a static body of its own.
        {"body disabled", [](PhysicsBody& b) { b.setEnabled(false); }, false, "Crate"},
        {"still dynamic", [](PhysicsBody&) {}, true, "Crate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* crate = box("Crate", {0, 0}, {100, 100}, BodyType::Dynamic);
        tick(5);
        c.change(*crate->getComponent<PhysicsBody>());
        EXPECT_EQ(hitBelow(0), c.hitAfter);
        float y = crate->position().y;
        tick(10);
        EXPECT_EQ(crate->position().y < y - 0.01f, c.keepsFalling);
        crate->destroy();
        tick();
    }
}

TEST_F(PhysicsBodyTest, ASimulatedAgainBodyCarriesOn) {
    Node* crate = box("Crate", {0, 0}, {100, 100}, BodyType::Dynamic);
    auto* body = crate->getComponent<PhysicsBody>();
    body->setSimulated(false);
    tick(10);
    EXPECT_FLOAT_EQ(crate->position().y, 0);
    body->setSimulated(true);
    tick(10);
    EXPECT_LT(crate->position().y, -0.01f);
}

TEST_F(PhysicsBodyTest, BadFieldValuesAreReportedAndPutRight) {
    Node* crate = box("Crate", {0, 0}, {100, 100}, BodyType::Dynamic);
    auto* body = crate->getComponent<PhysicsBody>();
    body->bodyType = static_cast<BodyType>(7);
    body->linearDamping = -1;
    crate->getComponent<BoxCollider>()->density = -2;
    size_t before = problemsLogged();
    tick(10);
    EXPECT_EQ(problemsLogged(), before + 3);  // once each, not every tick
    EXPECT_EQ(body->bodyType, BodyType::Dynamic);
    EXPECT_EQ(body->linearDamping, 0);
    EXPECT_FLOAT_EQ(body->mass(), 1);      // weightless colliders still make a body that falls
    EXPECT_LT(crate->position().y, -0.01f);
}

TEST_F(PhysicsBodyTest, ImpulsesMoveABodyInTheWorldAndAreDroppedOutsideIt) {
    physics().setGravity({0, 0});
    Node* crate = box("Crate", {0, 0}, {100, 100}, BodyType::Dynamic);  // 1 x 1 at density 1: mass 1
    auto* body = crate->getComponent<PhysicsBody>();
    EXPECT_NEAR(body->mass(), 1, 1e-4f);
    body->addImpulse({2, 0});
    EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
    body->setEnabled(false);
    size_t before = problemsLogged();
    body->addImpulse({2, 0});
    EXPECT_EQ(problemsLogged(), before + 1);
    body->setEnabled(true);  // back with the velocity it had
    EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
}

}  // namespace
}  // namespace eng::test
