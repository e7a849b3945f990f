// Shared set-up for the produce tests: the department fixture with the shelf's and the scale's own
// helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/fade_group.h"
#include "game/core/item_catalog.h"
#include "game/departments/vegetables/fruit_button_tool.h"
#include "game/departments/vegetables/take_weight_panel.h"
#include "game/departments/vegetables/vegetables_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

// Every shelf piece by its FruitType name, which is also its node's name.
inline constexpr const char* kAllProduce[] = {"Tomato", "aubergine", "cabbage", "grape", "strawberry", "apple", "orange", "pear"};

class ProduceTest : public DepartmentTest {
protected:
    // The shop with a list holding `fruit` (and a drink), and the produce shelf opened over it.
    void openShelf(FruitType fruit) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::VegetablesPanel, listWanting(fruit)));
    }
    // The weighing station opened through the hub for a list holding `fruit`, as the shelf opens it;
    // without a hand-over it weighs the list's produce.
    void openScale(FruitType fruit) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::TakeWeightPanel, listWanting(fruit)));
    }
    static std::vector<NeedToBuy> listWanting(FruitType fruit) {
        return {{1, GamePanel::DrinksPanel, 3, {}, false}, {0, GamePanel::VegetablesPanel, static_cast<int>(fruit), {}, false}};
    }

    VegetablesPanel* shelf() const { return DepartmentTest::panel<VegetablesPanel>(); }
    TakeWeightPanel* scale() const { return DepartmentTest::panel<TakeWeightPanel>(); }
    eng::Node* piece(const std::string& name) const { return root->find("Stand/Place" + name + "/" + name); }
    FruitButtonTool* tool(const std::string& name) const { return piece(name)->getComponent<FruitButtonTool>(); }
    eng::Node* can() const { return root->find("CanSlot/GarbageCan"); }
    // Taps the piece and waits until it is back on the shelf and the shelf takes taps again.
    void choose(const std::string& name) {
        ASSERT_TRUE(driver->tap(name));
        driver->advance(1.4f);
    }
    // Turns every piece good again, so what a choice does does not hang on the roll.
    void allGood() {
        for (const char* name : kAllProduce) tool(name)->SetBadFruit(false);
    }

};

}  // namespace game::test
