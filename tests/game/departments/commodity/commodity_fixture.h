// Shared set-up for the daily-goods tests: the department fixture with the shelf's own helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/fade_group.h"
#include "game/core/item_catalog.h"
#include "game/departments/commodity/commodity_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

// Every item, by its CommodType name, which is also its shelf node's name.
inline constexpr const char* kAllCommods[] = {"toothMug",  "tootgBrush",  "papers",  "towel",  "shampoo",  "toothpaste",
                                              "toothMugA", "tootgBrushA", "papersA", "towelA", "shampooA", "toothpasteA"};

// The shop with a list that holds a drink first and then the wanted item, and the shelf opened over it.
class CommodityPanelTest : public DepartmentTest {
protected:
    void openWanting(CommodType item) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(
            GamePanel::CommodityPanel,
            {{0, GamePanel::DrinksPanel, 2, {}, false}, {1, GamePanel::CommodityPanel, static_cast<int>(item), {}, false}}));
    }

    CommodityPanel* panel() const { return DepartmentTest::panel<CommodityPanel>(); }
    eng::Node* item(const std::string& name) const { return root->find("Shelf/" + name); }
    eng::Node* flyingCopy(const std::string& name) const { return root->find("Shelf/" + name + "(Clone)"); }
    // The alpha of the shelf item's own fade group.
    float alphaOf(const std::string& name) const { return item(name)->getComponent<eng::FadeGroup>()->alpha; }
};

}  // namespace game::test
