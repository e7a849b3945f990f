// The shared helpers: the delayed call and its owner, sprites below "Sprites/", the child index, and the
// scene singleton base.
#include <gtest/gtest.h>

#include "game/core/ex_transform.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/singleton_mono.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

// Runs the small helpers inside a stepped world and checks what they leave behind. This empty
// component exists to own routines: the delayed call is started on it, so destroying its node is
// how a test cancels the call. The singleton test instead rebuilds a scene several times and
// finally drops the whole driver.
struct Owner final : eng::Component {
    ENG_COMPONENT(Owner)
};

using UtilitiesTest = CoreTest;

TEST_F(UtilitiesTest, TheDelayedCallRunsOnceAfterItsTimeAndOnlyWhileItsOwnerLives) {
    struct Case {
        const char* what;
        float destroyOwnerAt;  // seconds; negative: never
        int runs;
    };
    const Case cases[] = {
        {"owner alive", -1, 1},
        {"owner destroyed before the time", 0.5f, 0},
    };
    for (const Case& c : cases) {
        eng::Node* node = world().createNode("Owner");
        Owner* owner = node->addComponent<Owner>();
        int runs = 0;
        owner->startRoutine(InvokeTool::InvokeMethord(1.0f, [&runs] { ++runs; }));
        if (c.destroyOwnerAt >= 0) {
            driver->advance(c.destroyOwnerAt);
            node->destroy();
        }
        // With a living owner this reaches 0.9 s, short of the 1 s delay, and the next advance
        // reaches 2.9 s. With the owner gone at 0.5 s, time still runs to 3.4 s, well past the
        // moment of the call.
        driver->advance(0.9f);
        if (c.destroyOwnerAt < 0) {
            EXPECT_EQ(runs, 0) << "too early: " << c.what;
        }
        driver->advance(2.0f);
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

TEST_F(UtilitiesTest, ADelayedCallWithoutAnActionJustEnds) {
    Owner* owner = world().createNode("Owner")->addComponent<Owner>();
    // Compared with the count afterwards, so routines that already run in the world do not matter.
    size_t before = world().routines().count();
    owner->startRoutine(InvokeTool::InvokeMethord(0.2f, nullptr));
    driver->advance(0.5f);
    EXPECT_EQ(world().routines().count(), before);
}

TEST_F(UtilitiesTest, SpritesComeFromBelowTheSpriteRootAndAMissOnlyGivesNone) {
    EXPECT_NE(GetSprite::GetTheSprite("Demo/Star"), nullptr);
    EXPECT_EQ(GetSprite::GetTheSprite("Demo/NoSuchSprite"), nullptr);
    EXPECT_EQ(GetSprite::GetTheSprite("Sprites/Demo/Star"), nullptr);  // the root is not given twice
    EXPECT_TRUE(driver->logLines().empty());
}

TEST_F(UtilitiesTest, TheIndexAmongTheParentsChildren) {
    eng::Node* parent = world().createNode("Row");
    std::vector<eng::Node*> children;
    for (int i = 0; i < 4; ++i) children.push_back(world().createNode("Cell" + std::to_string(i), parent));
    children[3]->setSiblingIndex(0);  // order now: Cell3, Cell0, Cell1, Cell2
    // Each pair is a creation number and its index after the move: Cell2 was third and is now at
    // 3.
    const std::pair<int, int> cases[] = {{3, 0}, {0, 1}, {2, 3}};
    for (auto [child, index] : cases) EXPECT_EQ(EXTransform::GetTheIndexOfTheParent(*children[static_cast<size_t>(child)]), index);
    EXPECT_EQ(EXTransform::GetTheIndexOfTheParent(*parent), -1);
    EXPECT_TRUE(driver->logged("\"Row\" has no parent"));
}

struct Service final : SingletonMono<Service> {
    ENG_COMPONENT(Service)
    static inline int initialised = 0;
    void Initialize() override { ++initialised; }
};

TEST_F(UtilitiesTest, TheFirstSceneSingletonWinsSurvivesLoadsAndIsInitialisedOnce) {
    // The counter is static and outlives a world, so it starts from zero here.
    Service::initialised = 0;
    world().setSceneBuilder([](eng::World& w, int) {
        w.createNode("Services")->addComponent<Service>();
        return true;
    });
    world().loadSceneNow(0);
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    // Each load runs the builder again and adds another Service, four in all with the first; the
    // duplicates must go without being initialised.
    for (int load = 0; load < 3; ++load) {
        world().loadScene(0);
        driver->step(2);
    }
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(world().findComponents<Service>().size(), 1u);
    EXPECT_EQ(Service::initialised, 1);
    // world() belongs to the driver and must not be used after this.
    driver.reset();  // the run ends with the world
    EXPECT_FALSE(Service::HasInstance());
}

}  // namespace
}  // namespace game::test
