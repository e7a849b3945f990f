// The start-up component: one per run, whatever scene loads bring along. No frame runs here, so the
// process-wide ad and analytics services are not started by these tests.
#include <gtest/gtest.h>

#include "game/hub/game_manager.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

using GameManagerTest = CoreTest;

TEST_F(GameManagerTest, ASecondManagerInAReloadedSceneRemovesItsOwnNode) {
    world().setSceneBuilder([](eng::World& w, int) {
        w.createNode("GameManager")->addComponent<GameManager>();
        return true;
    });
    world().loadSceneNow(0);
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    world().loadSceneNow(1);  // the scene is built again, with its own GameManager
    world().loadSceneNow(0);
    world().flushDestroyed();
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(world().findComponents<GameManager>().size(), 1u);
    EXPECT_EQ(first->node().parent(), nullptr);
    EXPECT_TRUE(first->node().isDescendantOf(&world().persistentRoot()));
}

}  // namespace
}  // namespace game::test
