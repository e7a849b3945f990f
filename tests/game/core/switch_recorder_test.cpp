// The switches reach the event stream when, and only when, one of them changes.
#include <gtest/gtest.h>

#include "game/core/switch_recorder.h"
#include "game/core/tool_bool.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

using SwitchRecorderTest = CoreTest;

TEST_F(SwitchRecorderTest, RecordsTheSwitchesOnceAtStartAndAtEachChange) {
    ToolBool::ResetOnSceneLoad();
    world().createNode("Hub")->addComponent<SwitchRecorder>();
    driver->step(3);
    ASSERT_EQ(driver->events().ofType("switches").size(), 1u);
    ToolBool::isCanDragTheMap = true;
    driver->step(3);
    auto seen = driver->events().ofType("switches");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["isCanDragTheMap"], false);
    EXPECT_EQ(seen[1]["isCanDragTheMap"], true);
    EXPECT_EQ(seen[1]["isCanHandle"], ToolBool::isCanHandle);
    ToolBool::ResetOnSceneLoad();
}

}  // namespace
}  // namespace game::test
