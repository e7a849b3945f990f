// The scene singleton: first one wins, duplicates remove themselves.
#include <gtest/gtest.h>

#include "engine/scene/scene_singleton.h"

namespace eng {
namespace {

struct Manager : Component {
    ENG_COMPONENT(Manager)
    static inline int initialised = 0;
    // A duplicate also gets this call, but claim returns false for it, so initialised counts the
    // managers that won the claim, not the ones created.
    void onCreate() override {
        if (SceneSingleton<Manager>::claim(this)) ++initialised;
    }
};

TEST(SceneSingletonTest, FirstWinsSurvivesLoadsAndDuplicatesGo) {
    // The counter is static and outlives a world, so it is cleared before the count is checked.
    Manager::initialised = 0;
    World world;
    world.setSceneBuilder([](World& w, int) {
        w.createNode("GameManager")->addComponent<Manager>();
        return true;
    });
    world.loadSceneNow(0);
    Manager* first = SceneSingleton<Manager>::instance();
    ASSERT_NE(first, nullptr);

    // The builder runs again while the first manager still holds the claim. Afterwards one Manager
    // is left and initialised is still 1.
    world.loadScene(0);  // the scene is built again with a second manager
    world.frame(0.01f);
    world.frame(0.01f);
    EXPECT_EQ(SceneSingleton<Manager>::instance(), first);
    EXPECT_EQ(world.findComponents<Manager>().size(), 1u);
    EXPECT_EQ(Manager::initialised, 1);
}

TEST(SceneSingletonTest, LooksUpAgainWhenTheStoredOneIsGone) {
    World world;
    Node* a = world.createNode("a");
    a->addComponent<Manager>();
    a->destroy();
    // No frame runs after destroy, so the stored manager must stop counting at once.
    EXPECT_FALSE(SceneSingleton<Manager>::hasInstance());
    EXPECT_EQ(SceneSingleton<Manager>::instance(), nullptr);
    Manager* b = world.createNode("b")->addComponent<Manager>();
    EXPECT_EQ(SceneSingleton<Manager>::instance(), b);
}

}  // namespace
}  // namespace eng
