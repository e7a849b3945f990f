// Ray casts: the nearest collider with its distance, point and normal; none
// when nothing is hit; triggers only when asked; bad rays are reported.
#include <gtest/gtest.h>

#include "engine/scene/rect_size.h"
#include "tests/engine/physics/physics_scene.h"

namespace eng::test {
namespace {

class PhysicsRaycastTest : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        // A shelf 2 x 0.5 world units centred at (0, 1): its size comes from its RectSize.
        Node* shelf = world.createNode("Shelf", canvas);
        shelf->setLocalPosition({0, 100});
        shelf->addComponent<RectSize>()->size = {200, 50};
        shelf->addComponent<BoxCollider>();
        // A 1 x 1 trigger centred at (3, 0).
        box("Sensor", {300, 0}, {100, 100})->getComponent<BoxCollider>()->isTrigger = true;
        // A box on the shelf, 0.5 wide, its top at 1.75.
        box("Jar", {0, 150}, {50, 50}, BodyType::Static);
    }
};

TEST_F(PhysicsRaycastTest, ReportsTheNearestColliderOrNone) {
    struct Case {
        Vec2 origin, direction;
        float maxDistance;
        bool hitTriggers;
        const char* node;  // "" for no hit
        float distance;
        Vec2 point, normal;
    };
    const Case cases[] = {
        {{0, 5}, {0, -1}, 10, false, "Jar", 3.25f, {0, 1.75f}, {0, 1}},
        {{0.5f, 5}, {0, -3}, 10, false, "Shelf", 3.75f, {0.5f, 1.25f}, {0, 1}},  // any length of direction
        {{-5, 1}, {1, 0}, 10, false, "Shelf", 4, {-1, 1}, {-1, 0}},
        {{0.5f, 5}, {0, -1}, 3, false, "", 0, {}, {}},                         // too short
        {{3, 5}, {0, -1}, 10, false, "", 0, {}, {}},                           // triggers skipped
        {{3, 5}, {0, -1}, 10, true, "Sensor", 4.5f, {3, 0.5f}, {0, 1}},
        {{0, -1}, {0, -1}, 10, true, "", 0, {}, {}},                           // nothing below
        {{0, 1}, {0, -1}, 10, false, "", 0, {}, {}},                           // starts inside the shelf
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.origin.x << ", " << c.origin.y << ") to " << c.node);
        auto hit = physics().raycast(c.origin, c.direction, c.maxDistance, c.hitTriggers);
        if (!*c.node) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        ASSERT_TRUE(hit->node);
        EXPECT_EQ(hit->node->name(), c.node);
        EXPECT_EQ(hit->collider.get(), hit->node->getComponent<BoxCollider>());
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
    }
}

TEST_F(PhysicsRaycastTest, BadRaysAreReportedAndHitNothing) {
    struct Case {
        Vec2 direction;
        float maxDistance;
    };
    const Case cases[] = {{{0, 0}, 10}, {{0, -1}, -1}, {{0, -1}, INFINITY}, {{NAN, -1}, 10}};
    for (const Case& c : cases) {
        size_t before = problemsLogged();
        EXPECT_FALSE(physics().raycast({0, 5}, c.direction, c.maxDistance).has_value());
        EXPECT_EQ(problemsLogged(), before + 1);
    }
}

TEST_F(PhysicsRaycastTest, SeesNodesWhereCodeHasJustPutThem) {
    Node* jar = world.findByName("Jar");
    jar->setPosition({-6, 0, 0});
    EXPECT_EQ(hitBelow(-6), "Jar");
    EXPECT_EQ(hitBelow(0), "Shelf");
    jar->getComponent<BoxCollider>()->size = {400, 50};  // now 4 wide
    EXPECT_EQ(hitBelow(-4.2f), "Jar");
}

}  // namespace
}  // namespace eng::test
