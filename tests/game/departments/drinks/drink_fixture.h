// Shared set-up for the drinks panel tests: the department fixture with the fridge's own helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/item_catalog.h"
#include "game/departments/drinks/drink_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

// Every drink, by its DrinksType name, which is also its shelf node's name.
inline constexpr const char* kAllDrinks[] = {"LanMeiZhi", "PingGuoZhi", "NengMengZhi", "KeLe", "QiShui",
                                             "ChengZhi",  "ADMilk",     "SuanNai",     "Milk"};

// The shop with a list that holds a vegetable first and then, unless told otherwise, the wanted
// drink, and the fridge opened over it.
class DrinkPanelTest : public DepartmentTest {
protected:
    // Opens the fridge for a list of `entries`, through the hub when the list holds drinks.
    void open(std::vector<NeedToBuy> entries) {
        bool hasDrinks = false;
        for (const NeedToBuy& n : entries) hasDrinks |= n.needBuyPanel == GamePanel::DrinksPanel;
        if (hasDrinks)
            ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::DrinksPanel, std::move(entries)));
        else
            ASSERT_NO_FATAL_FAILURE(openTemplate("UIPanel/DrinksPanel", std::move(entries)));
    }
    void openWanting(DrinksType drink) {
        open({{0, GamePanel::VegetablesPanel, 2, {}, false}, {1, GamePanel::DrinksPanel, static_cast<int>(drink), {}, false}});
    }

    DrinkPanel* panel() const { return DepartmentTest::panel<DrinkPanel>(); }
    eng::Node* lying() const { return root->find("drinkHolder/Tray/LyingDrink"); }
    eng::Node* shelfDrink(const std::string& name) const { return root->find("drinkHolder/Shelves/" + name); }
    bool closed() const {
        return root->find("drinkHolder/CloseState")->activeSelf() && !root->find("drinkHolder/OpenState")->activeSelf();
    }
    // Taps a shelf drink and waits until it lies in the tray.
    void chooseAndDrop(const std::string& name) {
        ASSERT_TRUE(driver->tap(name));
        driver->advance(2.1f);
        ASSERT_TRUE(lying()->activeSelf());
    }
    // Taps the lying drink and waits until it has been judged.
    void sendUp() {
        ASSERT_TRUE(driver->tap("LyingDrink"));
        driver->advance(1.05f);
    }
};

}  // namespace game::test
