// The input switches: a scene load resets the five shop-floor switches and leaves the department ones.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/core/tool_bool.h"
#include "game/scenes.h"
#include "tests/game/core/core_fixture.h"

namespace game {
namespace {

// Checks a scene load against a table that ties switch addresses to the value expected afterwards,
// or to none where the old value must stay. The fixture copies the live globals out before a test
// and writes them back after it, by table position, so a test may overwrite them freely.
struct Switch {
    const char* name;
    bool* flag;
    std::optional<bool> afterSceneLoad;  // none: a scene load leaves it as it was
};

const Switch kSwitches[] = {
    {"isCanHandle", &ToolBool::isCanHandle, true},
    {"isCanDragTheMap", &ToolBool::isCanDragTheMap, false},
    {"isFruitCanClick", &ToolBool::isFruitCanClick, std::nullopt},
    {"isDrinkCanClick", &ToolBool::isDrinkCanClick, std::nullopt},
    {"isCommodityCanClick", &ToolBool::isCommodityCanClick, std::nullopt},
    {"isToysCanClick", &ToolBool::isToysCanClick, std::nullopt},
    {"isSugarCanClick", &ToolBool::isSugarCanClick, std::nullopt},
    {"isCakeCanClick", &ToolBool::isCakeCanClick, std::nullopt},
    {"isHaumberCanClick", &ToolBool::isHaumberCanClick, std::nullopt},
    {"isFishCanClick", &ToolBool::isFishCanClick, std::nullopt},
    {"isClothesCanClick", &ToolBool::isClothesCanClick, std::nullopt},
    {"isCanSeeHellow", &ToolBool::isCanSeeHellow, true},
    {"isCanInstanceTheGamePanel", &ToolBool::isCanInstanceTheGamePanel, false},
    {"isOpeningPanel", &ToolBool::isOpeningPanel, false},
};

class ToolBoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Switch& s : kSwitches) saved_.push_back(*s.flag);
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) *kSwitches[i].flag = saved_[i];
    }

private:
    std::vector<bool> saved_;
};

TEST_F(ToolBoolTest, ASceneLoadResetsTheShopFloorSwitchesOnly) {
    // Both starting values are tried because a switch that already held its reset value would pass
    // even if the load did nothing to it.
    for (bool before : {false, true}) {
        for (const Switch& s : kSwitches) *s.flag = before;
        ToolBool::ResetOnSceneLoad();
        // From true, isFruitCanClick must still be true and isCanDragTheMap must be false; from
        // false, both stay false while isCanHandle turns true.
        for (const Switch& s : kSwitches)
            EXPECT_EQ(*s.flag, s.afterSceneLoad.value_or(before)) << s.name << " was " << before;
    }
}

// Every scene's load resets them, the title's as much as the shop's, before the new scene's first frame.
class SceneLoadSwitchTest : public test::CoreTest {
protected:
    void TearDown() override {
        ToolBool::ResetOnSceneLoad();
        test::CoreTest::TearDown();
    }
};

TEST_F(SceneLoadSwitchTest, LoadingTheTitleOrTheShopResetsTheShopFloorSwitches) {
    for (int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        driver = std::make_unique<eng::TestDriver>();
        installScenes(world());
        for (const Switch& s : kSwitches)
            if (s.afterSceneLoad) *s.flag = !*s.afterSceneLoad;
        world().loadScene(scene);
        driver->step();  // the load happens at the end of this frame
        ASSERT_EQ(world().sceneIndex(), scene);
        for (const Switch& s : kSwitches)
            if (s.afterSceneLoad) EXPECT_EQ(*s.flag, *s.afterSceneLoad) << s.name;
    }
}

}  // namespace
}  // namespace game
