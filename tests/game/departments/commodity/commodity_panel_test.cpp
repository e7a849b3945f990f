// The daily-goods panel: its layout, the flight of a tapped item's copy, judging it at the wanted
// picture, the guide's target (closing at any moment: tests/game/panels/close_mid_purchase_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/departments/commodity/commod_button_tool.h"
#include "tests/game/departments/commodity/commodity_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

// Compares x and y only, so a difference in depth between two nodes does not count. The flight
// checks below use it on world positions.
float distance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Each screen gets a fresh shop. The boxes are all expressed relative to the Card node, so one set
// of minimum sizes and gaps applies to every screen in kDepartmentScreens.
TEST_F(CommodityPanelTest, OneLayoutHoldsEveryItemAsABigSeparateTargetOnEveryScreen) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openWanting(CommodType::papersA));
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(root->name(), "CommodityPanel(Clone)");
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());

        const eng::Node& card = *root->find("Card");
        Box cardBox = boxIn(card, card), shelfBox = boxIn(*root->find("Shelf"), card);
        Box screen = boxIn(*canvas(), card);
        std::vector<Box> items;
        for (const char* name : kAllCommods) {
            eng::Node* shelfItem = item(name);
            ASSERT_NE(shelfItem, nullptr) << name;
            CommodButtonTool* tool = shelfItem->getComponent<CommodButtonTool>();
            ASSERT_NE(tool, nullptr) << name;
            // One string ties an item together: the shelf node's name, the name its tool reports
            // and the end of its sprite path must all match. Renaming an item in one place alone
            // breaks this.
            EXPECT_EQ(tool->thisButtonName, name);
            EXPECT_EQ(tool->panel(), panel());
            EXPECT_NE(shelfItem->getComponent<eng::FadeGroup>(), nullptr) << name;
            EXPECT_EQ(spriteOf(*shelfItem), std::string("Sprites/Commoditys/") + name);
            Box box = boxIn(*shelfItem, card);
            EXPECT_GE(std::min(box.width(), box.height()), 96) << name;
            EXPECT_TRUE(inside(box, shelfBox)) << name;
            EXPECT_GE(box.bottom - screen.bottom, 40) << name;
            // Only boxes already checked are in the list, so each pair is compared once: 12 items
            // give 66 pairs, and the first item is compared with none.
            for (const Box& other : items) EXPECT_GE(gap(box, other), 16) << name;
            items.push_back(box);
        }
        for (const char* node : {"Card", "CloseButton", "Shelf", "WantedFrame"})
            EXPECT_TRUE(inside(boxIn(*root->find(node), card), screen)) << node;
        EXPECT_TRUE(inside(shelfBox, cardBox));
        EXPECT_GE(gap(boxIn(*root->find("CloseButton"), card), shelfBox), 0);
        // The arguments are the other way round from the checks above: here the screen must lie
        // within Dim, so Dim reaches at least to every screen edge.
        EXPECT_TRUE(inside(screen, boxIn(*root->find("Dim"), card)));
    }
}

// The timeline from the tap: the item fades out for 0.2 s, the copy then flies for 1 s and is
// judged at about 1.2 s, and 0.2 s later the copy is gone and the item is fully visible again.
TEST_F(CommodityPanelTest, ATappedItemFadesOutItsCopyFliesForASecondAndTheItemFadesBackAsItLands) {
    ASSERT_NO_FATAL_FAILURE(openWanting(CommodType::towel));
    driver->advance(1.0f);
    // Both places are read before the tap, as the fixed ends against which the copy's path is
    // measured.
    const eng::Vec3 shelfPlace = item("shampoo")->position();
    const eng::Vec3 wantedPlace = root->find("WantedFrame/needBuyImage")->position();

    ASSERT_TRUE(driver->tap("shampoo"));
    const double tapped = world().clock().time();
    ASSERT_EQ(heardAt("ItemFlying").size(), 1u);
    EXPECT_FALSE(ToolBool::isCommodityCanClick);
    driver->advance(0.1f);
    EXPECT_GT(alphaOf("shampoo"), 0);
    EXPECT_LT(alphaOf("shampoo"), 1);
    EXPECT_EQ(flyingCopy("shampoo"), nullptr);  // no copy until the item has gone

    while (!flyingCopy("shampoo") && world().clock().time() < tapped + 0.3) driver->step();
    // The loop above gives up 0.3 s after the tap, so a copy that never appears fails the checks
    // here instead of hanging the test. Two frames of tolerance allow for the event falling
    // between steps.
    EXPECT_NEAR(world().clock().time() - tapped, 0.2, 2 * driver->frameStep());
    EXPECT_EQ(alphaOf("shampoo"), 0);
    eng::Node* copy = flyingCopy("shampoo");
    ASSERT_NE(copy, nullptr);
    EXPECT_LT(distance(copy->position(), shelfPlace), 1e-3f);  // starts exactly over the item
    // The copy carries neither the button nor the tool, so it cannot be picked as a shelf item
    // itself.
    EXPECT_EQ(copy->getComponent<eng::Button>(), nullptr);
    EXPECT_EQ(copy->getComponent<CommodButtonTool>(), nullptr);
    EXPECT_EQ(copy->getComponent<eng::FadeGroup>(), nullptr);
    // The copy hangs under Shelf beside the item, not under it, so the item's own alpha of 0 does
    // not reach it.
    EXPECT_EQ(eng::groupAlpha(*copy), 1);  // fully seen while the item is faded out

    driver->advance(0.5f);  // half way
    EXPECT_GT(distance(copy->position(), wantedPlace), 0.5f);
    EXPECT_GT(distance(copy->position(), shelfPlace), 0.5f);
    EXPECT_TRUE(heardAt("ChooseError").empty());
    // A wrong pick never covers the wanted picture: over the whole flight and while it lies there,
    // it stays clear of the picture's frame, and it lands level with the picture, right beside it.
    const eng::Node& frame = *root->find("WantedFrame");
    // Starts far above any real gap, so the first measured frame replaces it.
    float closest = 1e9f;
    while (flyingCopy("shampoo")) {
        closest = std::min(closest, gap(boxIn(*copy, frame), boxIn(frame, frame)));
        // Leaves the loop only after this frame's gap has been measured, so the landing position
        // counts towards the closest approach. The copy is still there for the checks that follow.
        if (!heardAt("ChooseError").empty()) break;
        driver->step();
    }
    ASSERT_EQ(heardAt("ChooseError").size(), 1u);
    EXPECT_NEAR(heardAt("ChooseError")[0] - tapped, 1.2, 2 * driver->frameStep());
    EXPECT_GT(closest, 0);
    EXPECT_LT(gap(boxIn(*copy, frame), boxIn(frame, frame)), 30);  // lands beside the frame
    EXPECT_NEAR(copy->position().y, wantedPlace.y, 1e-3f);
    driver->step();
    EXPECT_TRUE(ToolBool::isCommodityCanClick);
    EXPECT_GT(alphaOf("shampoo"), 0);

    driver->advance(0.2f);
    EXPECT_EQ(alphaOf("shampoo"), 1);
    EXPECT_EQ(flyingCopy("shampoo"), nullptr);  // gone 0.2 s after landing
    EXPECT_EQ(item("shampoo")->position(), shelfPlace);  // the item itself never moved
}

// A true result from tap does not mean that the panel accepted the item: the taps during the fade
// and the flight return true as well. Acceptance shows in the ItemFlying count, which stays at 1
// until the first item has been judged.
TEST_F(CommodityPanelTest, TapsWhileAnItemFadesOrFliesAreIgnoredAndTheNextTapAfterTheJudgementFlies) {
    ASSERT_NO_FATAL_FAILURE(openWanting(CommodType::towel));
    ASSERT_TRUE(driver->tap("papers"));
    driver->advance(0.1f);
    ASSERT_TRUE(driver->tap("toothpaste"));  // fading
    driver->advance(0.4f);
    ASSERT_TRUE(driver->tap("towel"));  // flying
    driver->advance(0.5f);
    EXPECT_EQ(heardAt("ItemFlying").size(), 1u);
    EXPECT_EQ(alphaOf("toothpaste"), 1);
    EXPECT_EQ(alphaOf("towel"), 1);
    EXPECT_EQ(flyingCopy("towel"), nullptr);
    driver->advance(0.3f);
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    EXPECT_TRUE(heardAt("Chooseright").empty());  // the wanted towel tapped in flight was not judged

    ASSERT_TRUE(driver->tap("towel"));  // the positive control: the shelf is open again
    // Sounds add up since the start of the test: one for papers, one for this towel.
    EXPECT_EQ(heardAt("ItemFlying").size(), 2u);
    // Just past the judgement at 1.2 s, while the landed copy still exists to be measured.
    driver->advance(1.21f);
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    ASSERT_NE(flyingCopy("towel"), nullptr);
    EXPECT_LT(distance(flyingCopy("towel")->position(), root->find("WantedFrame/needBuyImage")->position()), 1e-3f);  // the wanted one lands on the picture
}

TEST_F(CommodityPanelTest, AWrongItemIsBackOnTheShelfAndJudgedWrongAgainAndEveryThirdShowsTheHand) {
    struct Case {
        CommodType wanted;
        const char* tapped;  // the other design of the wanted item, or another item
    };
    // The first two cases take the other design in both directions, plain wanted and A wanted. The
    // third takes a different kind of item.
    for (const Case& c : {Case{CommodType::towel, "towelA"}, Case{CommodType::shampooA, "shampoo"}, Case{CommodType::papers, "toothMug"}}) {
        SCOPED_TRACE(c.tapped);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(c.wanted));
        for (int judged = 1; judged <= 3; ++judged) {
            SCOPED_TRACE(judged);
            ASSERT_TRUE(driver->tap(c.tapped));
            // 1.25 s is just after the judgement, early enough to catch the error flash. The
            // further 0.6 s below lets the flash end and the item fade back before the next round
            // taps it.
            driver->advance(1.25f);
            EXPECT_EQ(heardAt("ChooseError").size(), static_cast<size_t>(judged));
            // The hand must stay away after the first and second wrong picks and appear with the
            // third.
            EXPECT_EQ(hands(), judged == 3 ? 1u : 0u);
            EXPECT_GT(root->find("ErrorCg")->getComponent<eng::FadeGroup>()->alpha, 0);  // flashing
            driver->advance(0.6f);
            EXPECT_EQ(root->find("ErrorCg")->getComponent<eng::FadeGroup>()->alpha, 0);
            EXPECT_EQ(alphaOf(c.tapped), 1);  // back on the shelf
            EXPECT_TRUE(ToolBool::isCommodityCanClick);
        }
        EXPECT_TRUE(heardAt("Chooseright").empty());
        EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
    }
}

TEST_F(CommodityPanelTest, TheRightItemIsBoughtAtOnceTheHandStopsAndThePanelCloses) {
    ASSERT_NO_FATAL_FAILURE(openWanting(CommodType::toothpasteA));
    // The guide's target is the wanted item's shelf node until the right item is judged, then
    // null, so the hand has nothing left to point at.
    EXPECT_EQ(panel()->getCorrectTransform(), item("toothpasteA"));
    EXPECT_TRUE(ToolBool::isOpeningPanel);

    ASSERT_TRUE(driver->tap("toothpasteA"));
    const double tapped = world().clock().time();
    driver->advance(1.21f);
    ASSERT_EQ(heardAt("Chooseright").size(), 1u);
    const double judged = heardAt("Chooseright")[0];
    EXPECT_NEAR(judged - tapped, 1.2, 2 * driver->frameStep());
    EXPECT_EQ(panel()->getCorrectTransform(), nullptr);
    EXPECT_TRUE(heardAt("ChooseError").empty());

    ASSERT_TRUE(driver->tap("toothMug"));  // taps after the purchase send nothing up
    // Advances to a fixed moment after the judgement by subtracting the current time, so time
    // already spent does not add up. With the judgement at 1.20 and the clock at 1.21, it advances
    // 0.14 s.
    driver->advance(static_cast<float>(judged + 0.15 - world().clock().time()));
    EXPECT_EQ(heardAt("ItemFlying").size(), 1u);
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);

    driver->advance(static_cast<float>(judged + 0.25 - world().clock().time()));  // reported 0.2 s after the judgement
    EXPECT_EQ(root->find("RightCg")->getComponent<eng::FadeGroup>()->alpha, 1);
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
    // The logged ID 11 is also toothpasteA's position in kAllCommods, counted from 0.
    EXPECT_TRUE(driver->logged("成功购买了<color=green>CommodityPanel</color>类型的商品： ，该商品的ID为11"));
    EXPECT_EQ(hands(), 0u);
    EXPECT_NE(world().findByName("CommodityPanel(Clone)"), nullptr);

    // The panel outlives its report: it is still present 0.25 s after the judgement and gone by
    // 0.75 s. It is looked up in the world by name because root no longer refers to a live panel
    // once it has closed.
    driver->advance(static_cast<float>(judged + 0.75 - world().clock().time()));
    EXPECT_EQ(world().findByName("CommodityPanel(Clone)"), nullptr);
    EXPECT_FALSE(ToolBool::isOpeningPanel);
}

// The panel is opened straight from its template, as the list has no entry for it. It falls back
// to the toothMug and plays through to closing, but the drinks entry must stay unbought and no
// error may be logged.
TEST_F(CommodityPanelTest, WithoutADailyGoodsEntryThePanelPlaysForTheToothMug) {
    ASSERT_NO_FATAL_FAILURE(openTemplate("UIPanel/CommodityPanel", {{0, GamePanel::DrinksPanel, 2, {}, false}}));
    CommodityPanel* shelfPanel = panel();
    ASSERT_NE(shelfPanel, nullptr);
    EXPECT_EQ(shelfPanel->wantedName(), "toothMug");
    EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), "Sprites/Commoditys/toothMug");
    EXPECT_EQ(shelfPanel->getCorrectTransform(), item("toothMug"));
    ASSERT_TRUE(driver->tap("toothMug"));
    // Long enough for the judgement at about 1.2 s and the close that follows within 0.75 s.
    driver->advance(2.0f);
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_EQ(world().findByName("CommodityPanel(Clone)"), nullptr);
    EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

}  // namespace
}  // namespace game::test
