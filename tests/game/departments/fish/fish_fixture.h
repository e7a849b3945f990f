// Shared set-up for the fishing tests: the department fixture with the tank's own helpers. The
// creatures can be held still and placed, so a cast knows what it will find in the net.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/testing/test_driver.h"
#include "game/core/item_catalog.h"
#include "game/departments/fish/catch_fish_ad_panel.h"
#include "game/departments/fish/fish_anim_tool.h"
#include "game/departments/fish/fish_panel.h"
#include "game/departments/fish/net_tool.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

// Every creature of the tank, by node name.
inline constexpr const char* kAllCreatures[] = {"BlueFish0",    "BlueFish1",    "LittleFish0", "LittleFish1",
                                                "OceanHourse0", "OceanHourse1", "PangXie0",    "PangXie1",
                                                "Zhangyu0",     "Zhangyu1"};

class FishPanelTest : public DepartmentTest {
protected:
    // The shop with a list that holds a vegetable and the wanted creature, the tank opened over it.
    void openWanting(FishType wanted) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(
            GamePanel::FishPanel,
            {{0, GamePanel::VegetablesPanel, 2, {}, false}, {1, GamePanel::FishPanel, static_cast<int>(wanted), {}, false}}));
        ASSERT_NE(panel(), nullptr);
    }

    FishPanel* panel() const { return DepartmentTest::panel<FishPanel>(); }
    NetTool* net() const { return panel()->Net.get(); }
    CatchFishADPanel* offer() const { return panel()->fishAD.get(); }
    eng::Node* creature(const std::string& name) const { return root->find("Tank/Water/Fishes/" + name); }
    FishAnimTool* fish(const std::string& name) const { return creature(name)->getComponent<FishAnimTool>(); }

    // Holds every creature still, out of the way in the tank's top left corner apart from `keep`.
    void holdStill(const std::vector<std::string>& keep = {}) {
        for (const char* name : kAllCreatures) {
            fish(name)->speed = 0;
            bool kept = std::find(keep.begin(), keep.end(), name) != keep.end();
            if (!kept) creature(name)->setLocalPosition({-480, 330, 0});
        }
    }
    // A press and release at `node`'s place on screen.
    void castAt(const eng::Node& node) { driver->tapAt(driver->screenPositionOf(node)); }
    // A cast on an empty part of the tank (the right of the sand, where nothing is held).
    void castAtNothing() { driver->tapAt(driver->screenPositionOf(*root->find("Tank/Water")) + eng::ScreenPoint{250, -150}); }
    // Casts at `node` and waits until the net has closed and the catch is judged.
    void castAndJudge(const eng::Node& node) {
        castAt(node);
        driver->advance(0.42f);
    }
    // Breaks the net once on `name` and waits until casting is open again.
    void breakOn(const std::string& name) {
        castAndJudge(*creature(name));
        ASSERT_TRUE(net()->isBroken()) << "cast " << panel()->catchAddJV << " held";
        driver->advance(2.0f);
        ASSERT_TRUE(ToolBool::isFishCanClick);
        creature(name)->setLocalPosition({0, 0, 0});  // back where the next cast finds it
    }
};

}  // namespace game::test
