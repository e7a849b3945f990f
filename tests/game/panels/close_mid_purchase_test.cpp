// Closing a department in the middle of a purchase, at every moment of each game: the panel goes at
// once and takes its lock with it, nothing is bought, cheered or opened afterwards, no body of its
// physics stays behind and nothing is logged as wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "game/departments/vegetables/fruit_button_tool.h"
#include "game/panels/base_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {
namespace {

// One tap (none when null) and the game time let pass after it; `before` runs first when set.
struct Step {
    const char* tap;
    float wait;
    std::function<void(eng::Node& panel)> before = {};
};

struct Moment {
    const char* what;
    GamePanel department;
    int wanted;               // the entry's needBuyId
    std::vector<int> parts;   // the burger's fillings
    std::vector<Step> steps;  // from the panel's first frame up to the close
    bool boughtBeforeClose = false;
};

// The produce shelf's pieces turn bad at random as they come back; these steps keep them good, or
// make the apple bad, whatever the draws.
void allGood(eng::Node& panel) {
    for (FruitButtonTool* piece : panel.getComponentsInChildren<FruitButtonTool>(true)) piece->SetBadFruit(false);
}
void badApple(eng::Node& panel) {
    allGood(panel);
    for (FruitButtonTool* piece : panel.getComponentsInChildren<FruitButtonTool>(true))
        if (piece->node().name() == "apple") piece->SetBadFruit(true);
}

const Step kThreeTomatoes[] = {{"Tomato", 1.4f, allGood}, {"Tomato", 1.4f, allGood}, {"Tomato", 1.4f, allGood}};

std::vector<Moment> Moments() {
    using P = GamePanel;
    std::vector<Moment> m = {
        {"shelf: flying to the cart", P::VegetablesPanel, 0, {}, {{"Tomato", 0.5f, allGood}}},
        {"shelf: can sliding in", P::VegetablesPanel, 0, {}, {{"apple", 0.1f, badApple}}},
        {"shelf: flying into the can", P::VegetablesPanel, 0, {}, {{"apple", 0.9f, badApple}}},
        {"shelf: flashing the error", P::VegetablesPanel, 0, {}, {{"pear", 1.1f, allGood}}},
        {"shelf: between the success and the hand-over", P::VegetablesPanel, 0, {},
         {std::begin(kThreeTomatoes), std::end(kThreeTomatoes)}},
        {"station: pulsing", P::TakeWeightPanel, 0, {}, {{nullptr, 2.1f}}},
        {"station: printing", P::TakeWeightPanel, 0, {}, {{"daizhuangxihongshi", 0.1f}}},
        {"station: ticket flying", P::TakeWeightPanel, 0, {}, {{"daizhuangxihongshi", 0.4f}, {"Ticket", 0.5f}}},
        {"station: bag flying", P::TakeWeightPanel, 0, {}, {{"daizhuangxihongshi", 0.4f}, {"Ticket", 1.1f}, {"Bag", 0.5f}}},
        {"station: bought, closing", P::TakeWeightPanel, 0, {},
         {{"daizhuangxihongshi", 0.4f}, {"Ticket", 1.1f}, {"Bag", 1.2f}}, true},
        {"drinks: rocking", P::DrinksPanel, 3, {}, {{"KeLe", 0.4f}}},
        {"drinks: falling", P::DrinksPanel, 3, {}, {{"KeLe", 1.5f}}},
        {"drinks: in the tray", P::DrinksPanel, 3, {}, {{"KeLe", 2.5f}}},
        {"drinks: flying up", P::DrinksPanel, 3, {}, {{"KeLe", 2.5f}, {"LyingDrink", 0.3f}}},
        {"goods: fading", P::CommodityPanel, 3, {}, {{"towel", 0.1f}}},
        {"goods: flying", P::CommodityPanel, 3, {}, {{"towel", 0.6f}}},
        {"goods: landed and judged right", P::CommodityPanel, 3, {}, {{"towel", 1.3f}}},
        // The monkey is the farthest toy: 4.2 s of travel, the grip at 5.6 s, the door from 10.1 s.
        {"toys: opening the claw", P::ToysPanel, 4, {}, {{"Monkey", 0.1f}}},
        {"toys: travelling", P::ToysPanel, 4, {}, {{"Monkey", 1.0f}}},
        {"toys: gripping", P::ToysPanel, 4, {}, {{"Monkey", 5.6f}}},
        {"toys: carrying", P::ToysPanel, 4, {}, {{"Monkey", 7.5f}}},
        {"toys: dropping", P::ToysPanel, 4, {}, {{"Monkey", 9.0f}}},
        {"toys: door opening", P::ToysPanel, 4, {}, {{"Monkey", 10.3f}}},
        {"toys: in the door", P::ToysPanel, 4, {}, {{"Monkey", 11.0f}}},
        {"toys: flying up", P::ToysPanel, 4, {}, {{"Monkey", 11.0f}, {"cashedToy", 0.5f}}},
        {"clothes: dressing", P::ClothesPanel, 0, {}, {{"Shirt", 0.3f}}},
        {"clothes: shaking the head", P::ClothesPanel, 0, {}, {{"Sneakers", 1.0f}}},
        {"sweets: scooping", P::SugarPanel, 1, {}, {{"Jelly", 0.5f}}},
        {"sweets: pieces falling", P::SugarPanel, 1, {}, {{"Jelly", 1.2f}, {"Jelly", 1.9f}}},
        {"cake: flying to the table", P::CakePanel, 0, {}, {{"Bottom3", 0.5f}}},
        {"cake: the tray changing rows", P::CakePanel, 0, {}, {{"Bottom3", 1.8f}}},
        {"burger: a filling flying", P::HamburgerPanel, 0, {0, 1, 2}, {{nullptr, 1.05f}, {"Food1", 0.5f}}},
        {"burger: a filling falling", P::HamburgerPanel, 0, {0, 1, 2}, {{nullptr, 1.05f}, {"Food1", 1.15f}}},
        {"burger: a wrong filling bouncing", P::HamburgerPanel, 0, {0, 1, 2}, {{nullptr, 1.05f}, {"Food7", 1.2f}}},
        {"fish: the net out", P::FishPanel, 2, {}, {{"BlueFish0", 0.5f}}},
    };
    return m;
}

using CloseMidPurchaseTest = DepartmentTest;

TEST_F(CloseMidPurchaseTest, ClosingAtAnyMomentOfAPurchaseBuysNothingAndLeavesNothingBehind) {
    for (const Moment& c : Moments()) {
        SCOPED_TRACE(c.what);
        restart();
        // The department second on the list, after a drink (a produce list for the station).
        const GamePanel listed = c.department == GamePanel::TakeWeightPanel ? GamePanel::VegetablesPanel : c.department;
        const bool drinks = listed == GamePanel::DrinksPanel;
        ASSERT_NO_FATAL_FAILURE(openDepartment(c.department, {{0, drinks ? GamePanel::CommodityPanel : GamePanel::DrinksPanel, 1, {}, false},
                                                              {1, listed, c.wanted, c.parts, false}}));
        const size_t bodiesWithThePanel = world().physics().bodyCount();
        for (const Step& step : c.steps) {
            if (step.before) step.before(*root.get());
            if (step.tap) {
                ASSERT_TRUE(driver->tap(step.tap)) << step.tap;
            }
            driver->advance(step.wait);
        }
        ASSERT_TRUE(root) << "closed before the close button";
        const size_t cheers = heardAt("Chooseright").size();
        ASSERT_TRUE(driver->tap("CloseButton"));
        EXPECT_FALSE(root) << "the panel stays";
        EXPECT_FALSE(ToolBool::isOpeningPanel) << "the panel's lock stays";
        EXPECT_EQ(model->needToBuy[1].isSucceedBuy, c.boughtBeforeClose);
        driver->advance(5);
        EXPECT_EQ(model->needToBuy[1].isSucceedBuy, c.boughtBeforeClose) << "bought after the close";
        EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
        EXPECT_EQ(heardAt("Chooseright").size(), cheers) << "cheered after the close";
        EXPECT_TRUE(world().findComponents<BasePanel>().empty()) << "a panel opened after the close";
        EXPECT_LE(world().physics().bodyCount(), bodiesWithThePanel) << "bodies left behind";
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
        if (!c.boughtBeforeClose) {  // a purchase tells of the shop's own bought-item display
            EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        }
    }
}

}  // namespace
}  // namespace game::test
