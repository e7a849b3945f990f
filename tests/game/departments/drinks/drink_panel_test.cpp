// The drinks panel: its templates, choosing and dropping a drink, judging the lying drink, the
// guide's target (closing at any moment: tests/game/panels/close_mid_purchase_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/scene/rect_size.h"
#include "game/departments/drinks/drink_panel_button_tool.h"
#include "tests/game/departments/drinks/drink_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

// Plays the drinks panel through simulated taps and clock steps, then checks what is shown, heard
// and bought. A run opens the panel with a shopping list, taps a shelf drink, lets its copy fall
// into the tray and sends the lying drink up to be judged. Recorded sounds double as timestamps
// for many of the delays. Click locks are read from the ToolBool flags and the purchase from the
// list in the model. The height below is shared by the layout test and the falling test, so tray
// and fall must agree on it.
constexpr float kFallToY = -441;  // the falling copy's local y at the bottom

TEST_F(DrinkPanelTest, BothLayoutsHoldEveryDrinkAsABigSeparateTargetAndDropIntoTheTray) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(open({{0, GamePanel::DrinksPanel, 3, {}, false}}));
        ASSERT_NE(panel(), nullptr);
        // Exactly 4:3, compared in integers to avoid rounding: 1024 x 768 gives 3072 on both sides
        // and is a tablet, 1920 x 1080 gives 5760 against 4320 and is not.
        const bool tablet = c.width * 3 == c.height * 4;
        EXPECT_EQ(root->name(), tablet ? "DrinksPanel_Ipad(Clone)" : "DrinksPanel(Clone)");
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());

        const eng::Node& card = *root->find("Card");
        // Boxes are measured in the card's own space, so the size and gap limits below are layout
        // units and hold on each screen whatever its scale.
        Box cardBox = boxIn(card, card);
        std::vector<Box> drinks;
        for (const char* name : kAllDrinks) {
            eng::Node* drink = shelfDrink(name);
            ASSERT_NE(drink, nullptr) << name;
            DrinkPanelButtonTool* tool = drink->getComponent<DrinkPanelButtonTool>();
            ASSERT_NE(tool, nullptr) << name;
            EXPECT_EQ(tool->thisButtonName, name);
            EXPECT_EQ(tool->panel(), panel());
            EXPECT_EQ(spriteOf(*drink), std::string("Sprites/Drinks/") + name);
            Box box = boxIn(*drink, card);
            EXPECT_GE(std::min(box.right - box.left, box.top - box.bottom), 96) << name;
            EXPECT_TRUE(inside(box, cardBox)) << name;
            // Only the drinks already measured are in the list, so each pair is compared once and
            // a drink is not compared with itself.
            for (const Box& other : drinks) EXPECT_GE(gap(box, other), 16) << name;
            drinks.push_back(box);

            // Where a copy of this drink stops falling: on the tray, inside its width.
            const eng::Node& tray = *root->find("drinkHolder/Tray");
            eng::Vec3 at = drink->localPosition();
            // Read right to left: from the shelves' space to the world, then into the tray's
            // space, because the tray's rectangle is tested in its own coordinates. The copy keeps
            // its drink's x, so only the y is replaced by the floor height.
            eng::Affine shelvesToTray = tray.worldMatrix().inverse() * drink->parent()->worldMatrix();
            eng::Vec2 landing = shelvesToTray.apply({at.x, kFallToY});
            const eng::RectSize* trayRect = tray.getComponent<eng::RectSize>();
            EXPECT_TRUE(trayRect->contains(landing)) << name << " lands at " << landing.x << ", " << landing.y;
        }
        Box screen = boxIn(*canvas(), card);
        for (const char* node : {"Card", "CloseButton", "drinkHolder/OpenState", "WantedFrame"})
            EXPECT_TRUE(inside(boxIn(*root->find(node), card), screen)) << node;
        // The arguments are the other way round from the checks above: here the screen is the
        // inner box.
        EXPECT_TRUE(inside(screen, boxIn(*root->find("Dim"), card)));  // the dim covers the whole screen
    }
}

TEST_F(DrinkPanelTest, AShelfDrinkRocksTheFridgeAndLandsInTheTrayTwoSecondsLaterWhileOtherTapsWait) {
    ASSERT_NO_FATAL_FAILURE(openWanting(DrinksType::Milk));
    ASSERT_TRUE(ToolBool::isDrinkCanClick);
    EXPECT_FALSE(lying()->activeSelf());
    EXPECT_FALSE(closed());

    ASSERT_TRUE(driver->tap("KeLe"));
    ASSERT_EQ(heardAt("RockRf").size(), 1u);
    // The rocking sound marks the start of the two seconds. Later waits are worked out from this
    // time, so rounding to whole frames does not add up.
    double tapped = heardAt("RockRf")[0];
    EXPECT_TRUE(closed());
    EXPECT_FALSE(ToolBool::isDrinkCanClick);
    driver->advance(0.2f);
    EXPECT_NE(root->find("drinkHolder")->localRotation().z, 0);

    ASSERT_TRUE(driver->tap("Milk"));  // while it rocks
    driver->advance(0.6f);
    EXPECT_EQ(root->find("drinkHolder")->localRotation().z, 0);
    EXPECT_EQ(heardAt("ItemFlying").size(), 1u);
    eng::Node* copy = root->find("drinkHolder/Shelves/KeLe(Clone)");
    ASSERT_NE(copy, nullptr);
    // The copy must lose both components, or it could be tapped and chosen like a drink on the
    // shelf while it falls.
    EXPECT_EQ(copy->getComponent<eng::Button>(), nullptr);
    EXPECT_EQ(copy->getComponent<DrinkPanelButtonTool>(), nullptr);
    EXPECT_NE(shelfDrink("KeLe"), nullptr);  // the shelf never empties

    ASSERT_TRUE(driver->tap("Milk"));  // while it falls
    // Stops 0.05 s short of the landing, whatever has already passed: with 0.8 s gone it advances
    // 2.0 - 0.8 - 0.05 = 1.15 s. The next 0.1 s then crosses the two-second mark.
    driver->advance(2.0f - static_cast<float>(world().clock().time() - tapped) - 0.05f);
    EXPECT_FALSE(lying()->activeSelf());
    EXPECT_TRUE(heardAt("ThingsDrop").empty());
    EXPECT_EQ(root->find("drinkHolder/Shelves/KeLe(Clone)"), nullptr);

    driver->advance(0.1f);
    ASSERT_EQ(heardAt("ThingsDrop").size(), 1u);
    EXPECT_NEAR(heardAt("ThingsDrop")[0] - tapped, 2.0, 2 * driver->frameStep());
    EXPECT_TRUE(lying()->activeSelf());
    EXPECT_EQ(spriteOf(*lying()), "Sprites/Drinks/KeLe");
    EXPECT_EQ(lying()->localPosition(), eng::Vec3(0, 12, 0));
    EXPECT_FALSE(closed());
    EXPECT_EQ(panel()->chosenName(), "KeLe");

    ASSERT_TRUE(driver->tap("Milk"));  // while the drink waits in the tray
    driver->advance(1.0f);
    // Still one rocking sound after three taps on the milk: they were neither acted on nor queued,
    // and a drink in the tray blocks a new choice until it has been judged.
    EXPECT_EQ(heardAt("RockRf").size(), 1u);
    EXPECT_EQ(panel()->chosenName(), "KeLe");
}

TEST_F(DrinkPanelTest, TheFallingCopyDropsStraightDownToItsFloorInOneSecondAndIsThenGone) {
    constexpr double kFallSeconds = 1;
    ASSERT_NO_FATAL_FAILURE(openWanting(DrinksType::Milk));
    ASSERT_TRUE(driver->tap("KeLe"));
    while (heardAt("ItemFlying").empty()) driver->step();
    // The frames were stepped one at a time up to this sound, so the fall is timed from the frame
    // in which it begins.
    const double made = heardAt("ItemFlying")[0];
    // A handle turns false once its node is destroyed, which is how the loop below notices the end
    // of the fall. A raw pointer would dangle there.
    eng::Handle<eng::Node> copy = root->find("drinkHolder/Shelves/KeLe(Clone)");
    ASSERT_TRUE(copy);
    const float x = copy->localPosition().x;
    float lowest = copy->localPosition().y;
    double gone = 0;
    // Runs 0.2 s past the expected end, so a copy removed slightly late still gets its time
    // recorded.
    while (world().clock().time() < made + kFallSeconds + 0.2) {
        driver->step();
        if (!copy) {
            if (gone == 0) gone = world().clock().time() - made;
            continue;
        }
        // Equal heights are allowed, since a frame may bring no visible movement; a single step
        // upwards fails.
        EXPECT_LE(copy->localPosition().y, lowest) << "down all the way";
        EXPECT_EQ(copy->localPosition().x, x);
        lowest = copy->localPosition().y;
    }
    EXPECT_NEAR(lowest, kFallToY, 1);
    EXPECT_NEAR(gone, kFallSeconds, 2 * driver->frameStep());
}

TEST_F(DrinkPanelTest, AWrongDrinkStaysInTheTrayIsJudgedWrongAgainAndEveryThirdShowsTheHand) {
    ASSERT_NO_FATAL_FAILURE(openWanting(DrinksType::KeLe));
    chooseAndDrop("QiShui");
    // The drink is chosen once, before the loop. Each round sends the same lying drink up again,
    // so a wrong judgement must leave it in the tray and ready to tap.
    for (int judged = 1; judged <= 3; ++judged) {
        SCOPED_TRACE(judged);
        sendUp();
        EXPECT_EQ(heardAt("ChooseError").size(), static_cast<size_t>(judged));
        EXPECT_EQ(hands(), judged == 3 ? 1u : 0u);
        EXPECT_GT(root->find("ErrorCg")->getComponent<eng::FadeGroup>()->alpha, 0);  // flashing
        EXPECT_TRUE(ToolBool::isDrinkCanClick);
        EXPECT_TRUE(closed());
        EXPECT_TRUE(lying()->activeSelf());
        EXPECT_EQ(lying()->localPosition(), eng::Vec3(0, 12, 0));
        EXPECT_EQ(spriteOf(*lying()), "Sprites/Drinks/QiShui");
        // Lets the flash fade to nothing, so that the check in the next round can only see a new
        // flash.
        driver->advance(1.0f);
        EXPECT_EQ(root->find("ErrorCg")->getComponent<eng::FadeGroup>()->alpha, 0);
    }
    EXPECT_TRUE(heardAt("Chooseright").empty());
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
    EXPECT_NE(world().findByName("DrinksPanel(Clone)"), nullptr);
}

TEST_F(DrinkPanelTest, ANewShelfChoiceReplacesTheLyingDrinkAndTheRightOneIsBoughtAndClosesThePanel) {
    ASSERT_NO_FATAL_FAILURE(openWanting(DrinksType::KeLe));
    EXPECT_EQ(panel()->getCorrectTransform(), shelfDrink("KeLe"));
    EXPECT_TRUE(ToolBool::isOpeningPanel);

    chooseAndDrop("Milk");
    // The guide points at the lying drink even though it is the wrong one, because it has to be
    // judged before another can be chosen. After the wrong judgement the target goes back to the
    // shelf.
    EXPECT_EQ(panel()->getCorrectTransform(), lying());
    sendUp();
    EXPECT_EQ(panel()->getCorrectTransform(), shelfDrink("KeLe"));

    chooseAndDrop("KeLe");
    EXPECT_EQ(spriteOf(*lying()), "Sprites/Drinks/KeLe");
    EXPECT_EQ(panel()->getCorrectTransform(), lying());
    // Tapped directly, so that the moment of sending is known and the one-second way up to the
    // judgement can be measured.
    ASSERT_TRUE(driver->tap("LyingDrink"));
    double sent = world().clock().time();
    driver->advance(1.05f);
    ASSERT_EQ(heardAt("Chooseright").size(), 1u);
    double judged = heardAt("Chooseright")[0];
    EXPECT_NEAR(judged - sent, 1.0, 2 * driver->frameStep());
    EXPECT_EQ(panel()->getCorrectTransform(), nullptr);
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);

    ASSERT_TRUE(driver->tap("Milk"));  // taps after the purchase change nothing
    ASSERT_TRUE(driver->tap("LyingDrink"));
    driver->advance(0.2f);
    EXPECT_EQ(root->find("RightCg")->getComponent<eng::FadeGroup>()->alpha, 1);
    // The two rocking sounds belong to the milk and the cola chosen earlier; the late tap on the
    // milk added none.
    EXPECT_EQ(heardAt("RockRf").size(), 2u);
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);

    driver->advance(static_cast<float>(judged + 1.25 - world().clock().time()));  // reported 1.2 s after the judgement
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
    EXPECT_TRUE(driver->logged("成功购买了<color=green>DrinksPanel</color>类型的商品： ，该商品的ID为3"));
    EXPECT_NE(world().findByName("DrinksPanel(Clone)"), nullptr);

    // The purchase is reported first and the panel closes afterwards: still there 1.25 s after the
    // judgement, gone by 1.75 s.
    driver->advance(static_cast<float>(judged + 1.75 - world().clock().time()));
    EXPECT_EQ(world().findByName("DrinksPanel(Clone)"), nullptr);
    EXPECT_FALSE(ToolBool::isOpeningPanel);
}

TEST_F(DrinkPanelTest, WithoutAUsableDrinksEntryThePanelPlaysForLanMeiZhi) {
    struct Case {
        const char* what;
        std::vector<NeedToBuy> list;
        bool listEntryBought;  // a drinks entry with a bad id is still the one bought
    };
    const Case cases[] = {
        {"no drinks entry", {{0, GamePanel::VegetablesPanel, 2, {}, false}, {1, GamePanel::ToysPanel, 1, {}, false}}, false},
        {"an id no drink has", {{0, GamePanel::ToysPanel, 1, {}, false}, {1, GamePanel::DrinksPanel, 42, {}, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        ASSERT_NO_FATAL_FAILURE(open(c.list));
        EXPECT_EQ(panel()->wantedName(), "LanMeiZhi");
        EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), "Sprites/Drinks/LanMeiZhi");
        EXPECT_EQ(panel()->getCorrectTransform(), shelfDrink("LanMeiZhi"));
        chooseAndDrop("LanMeiZhi");
        sendUp();
        EXPECT_EQ(heardAt("Chooseright").size(), 1u);
        driver->advance(1.8f);
        EXPECT_EQ(world().findByName("DrinksPanel(Clone)"), nullptr);
        EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
        // Entry 1 is a toy in the first case and must stay unbought. In the second it is the
        // drinks entry with id 42, which is marked as bought although the drink sold was the
        // fallback.
        EXPECT_EQ(model->needToBuy[1].isSucceedBuy, c.listEntryBought);
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
    }
}

}  // namespace
}  // namespace game::test
