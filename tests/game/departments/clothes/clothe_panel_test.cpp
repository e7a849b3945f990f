// The dressing corner: the wanted kind dresses the child and buys, the other kind shakes the head,
// the paid items take one watched video per try, and taps during a flight are ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "game/core/department_facts.h"
#include "game/departments/clothes/clothe_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {
namespace {


class ClothePanelTest : public DepartmentTest {
protected:
    void SetUp() override {
        DepartmentTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(videos.start());
    }
    void TearDown() override {
        videos.stop();
        DepartmentTest::TearDown();
    }
    // The shop with a list wanting clothes (0) or shoes (1), and the corner open.
    void openWanting(int clothesOrShoes) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(
            GamePanel::ClothesPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::ClothesPanel, clothesOrShoes, {}, false}}));
    }
    ClothePanel* panel() { return DepartmentTest::panel<ClothePanel>(); }
    std::string childPlays() { return panel()->playerInClothes->lastAnimationName(); }
    bool bought() { return model->needToBuy[1].isSucceedBuy; }
    bool open() { return world().findByName(root->name()) != nullptr; }

    game::testing::RewardedVideos videos{driver};
};

TEST_F(ClothePanelTest, TheWantedKindDressesTheChildAndBuysAndTheOtherKindShakesTheHead) {
    struct Case {
        int wanted;           // 0 clothes, 1 shoes
        const char* wrong;    // a free item of the other kind
        const char* right;    // the free item of the wanted kind
        const char* dressing; // the child's animation for it
        double doneAfter;     // from the right tap to the report and the close
    };
    const Case cases[] = {
        {0, "Sneakers", "Shirt", "newAnimation_huanzhuang2", 3.71},
        {1, "Shirt", "Sneakers", "newAnimation_huanxie1", 3.67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        restart();
        ASSERT_NO_FATAL_FAILURE(videos.start());
        ASSERT_NO_FATAL_FAILURE(openWanting(c.wanted));
        EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), c.wanted == 0 ? "Sprites/Clothes/Clothes" : "Sprites/Clothes/Shoes");
        EXPECT_EQ(childPlays(), "newAnimation_huanchong");

        ASSERT_TRUE(driver->tap(c.wrong));
        EXPECT_EQ(heardAt("ChooseError").size(), 1u);
        EXPECT_EQ(childPlays(), "newAnimation_yaotou");
        EXPECT_EQ(root->find(std::string("Items/") + c.wrong)->getComponent<eng::DrawingLayer>()->sortingOrder, 20);
        // Taps inside the two seconds of the head shake, right and wrong alike, are refused.
        const double shaken = world().clock().time();
        for (double at : {0.0, 1.0, 1.9}) {
            driver->advance(static_cast<float>(shaken + at - world().clock().time()));
            ASSERT_TRUE(driver->tap(c.right)) << at;
            ASSERT_TRUE(driver->tap(c.wrong)) << at;
            EXPECT_TRUE(heardAt("Chooseright").empty()) << "right item taken " << at << " s into the shake";
            EXPECT_EQ(heardAt("ChooseError").size(), 1u) << "wrong item taken " << at << " s into the shake";
        }
        driver->advance(static_cast<float>(shaken + 2.1 - world().clock().time()));
        EXPECT_EQ(childPlays(), "newAnimation_huanchong");
        EXPECT_NE(root->find(std::string("Items/") + c.wrong), nullptr);  // the wrong item stays

        ASSERT_TRUE(driver->tap(c.right));  // the shake is over: taken
        double tapped = world().clock().time();
        ASSERT_EQ(heardAt("Chooseright").size(), 1u);
        EXPECT_EQ(childPlays(), c.dressing);
        driver->advance(0.85f);
        EXPECT_EQ(root->find(std::string("Items/") + c.right), nullptr) << "worn after its 0.8 s flight";
        driver->advance(static_cast<float>(tapped + c.doneAfter - 0.05 - world().clock().time()));
        EXPECT_FALSE(bought());
        EXPECT_TRUE(open());
        driver->advance(0.1f);
        EXPECT_TRUE(bought());
        EXPECT_FALSE(root);  // closed with the report
        EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    }
}

// Every id a list may draw for the corner: the wanted picture is exactly the picture of one item on
// offer of the wanted kind, one the child can have without a video, and the child does not start in it
// (none of the dressing overlays shows before an item is put on).
TEST_F(ClothePanelTest, TheWantedPictureIsAFreeItemOfTheWantedKindThatTheChildDoesNotStartIn) {
    const DepartmentFacts* facts = FactsOf(GamePanel::ClothesPanel);
    ASSERT_NE(facts, nullptr);
    ASSERT_EQ(facts->listIds.size(), 2u);
    for (int id : facts->listIds) {
        SCOPED_TRACE(id);
        restart();
        ASSERT_NO_FATAL_FAILURE(videos.start());
        ASSERT_NO_FATAL_FAILURE(openWanting(id));
        const std::string wanted = spriteOf(*root->find("WantedFrame/needBuyImage"));
        std::vector<std::string> matches;
        for (size_t i = 0; i < panel()->clothesButton.size(); ++i)
            if (spriteOf(panel()->clothesButton[i]->node()) == wanted) matches.push_back(panel()->clothesButton[i]->node().name());
        ASSERT_EQ(matches.size(), 1u) << wanted;
        EXPECT_EQ(matches[0], id == 0 ? "Shirt" : "Sneakers");  // item 0 and item 4: the free ones
        for (const char* slot : {"wearShirt", "wearHoodie", "wearDressTop", "dressSkirt", "sneakerL", "sneakerR", "bootL", "bootR"})
            EXPECT_FALSE(panel()->playerInClothes->slotVisible(slot)) << slot;
        videos.stop();
    }
}

// A child drags as often as it taps: an item dragged onto the child counts as its tap (the wrong
// kind shakes the head and springs back, the wanted kind dresses the child), one let go anywhere
// else springs back to its place, all the way and in a quarter of a second, and judges nothing.
TEST_F(ClothePanelTest, AnItemDraggedOntoTheChildIsTappedAndOneDroppedElsewhereSpringsBack) {
    ASSERT_NO_FATAL_FAILURE(openWanting(0));
    driver->advance(1.0f);
    eng::Node* shirt = root->find("Items/Shirt");
    eng::Node* sneakers = root->find("Items/Sneakers");
    const eng::Vec3 shirtHome = shirt->localPosition(), sneakersHome = sneakers->localPosition();
    const eng::ScreenPoint child = driver->screenPositionOf(*root->find("Players"));
    const eng::ScreenPoint wall = driver->screenPositionOf(*root->find("WantedFrame")) + eng::ScreenPoint{0, -260};

    // Let go on the wall: no judgement, back home.
    driver->dragAt(driver->screenPositionOf(*shirt), wall - driver->screenPositionOf(*shirt), 0.3f);
    EXPECT_TRUE(heardAt("ChooseError").empty());
    EXPECT_TRUE(heardAt("Chooseright").empty());
    float last = (shirt->localPosition() - shirtHome).length();
    EXPECT_GT(last, 200);
    for (int frame = 0; frame < 15; ++frame) {  // 0.25 s
        driver->step();
        float now = (shirt->localPosition() - shirtHome).length();
        EXPECT_LE(now, last + 1e-3f);
        last = now;
    }
    EXPECT_LT(last, 1e-3f);

    // The wrong kind onto the child: judged as a tap, then back home.
    driver->dragAt(driver->screenPositionOf(*sneakers), child - driver->screenPositionOf(*sneakers), 0.3f);
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    EXPECT_EQ(childPlays(), "newAnimation_yaotou");
    driver->advance(0.3f);
    EXPECT_LT((sneakers->localPosition() - sneakersHome).length(), 1e-3f);
    driver->advance(2.0f);  // the head shake is over

    // The wanted kind onto the child: it dresses the child and is bought.
    driver->dragAt(driver->screenPositionOf(*shirt), child - driver->screenPositionOf(*shirt), 0.3f);
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_EQ(childPlays(), "newAnimation_huanzhuang2");
    driver->advance(4.0f);
    EXPECT_TRUE(bought());

    // Taps still work: the positive control of a fresh corner.
    restart();
    ASSERT_NO_FATAL_FAILURE(videos.start());
    ASSERT_NO_FATAL_FAILURE(openWanting(1));
    ASSERT_TRUE(driver->tap("Sneakers"));
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
}

TEST_F(ClothePanelTest, APaidItemTakesOneWatchedVideoPerTry) {
    ASSERT_NO_FATAL_FAILURE(openWanting(0));
    // No video to be had: the tap asks for one and changes nothing else.
    ASSERT_NO_FATAL_FAILURE(videos.noVideoReady());
    ASSERT_TRUE(driver->tap("Dress"));
    driver->step();
    EXPECT_TRUE(ToolBool::isClothesCanClick);
    EXPECT_TRUE(heardAt("ItemFlying").empty());

    // Closed early: nothing is bought, taps open again, the handlers are gone.
    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Closed));
    ASSERT_TRUE(driver->tap("Dress"));
    EXPECT_FALSE(ToolBool::isClothesCanClick);
    ASSERT_TRUE(videos.untilVideoClosed());
    driver->step();
    EXPECT_TRUE(ToolBool::isClothesCanClick);
    EXPECT_TRUE(heardAt("ItemFlying").empty());
    EXPECT_TRUE(videos.handlersBackToBefore());

    // Watched: the paid item is judged like a free one and buys.
    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
    ASSERT_TRUE(driver->tap("Dress"));
    ASSERT_TRUE(videos.untilVideoClosed());
    driver->step();
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_EQ(childPlays(), "newAnimation_huanzhuang3");
    EXPECT_FALSE(ToolBool::isClothesCanClick) << "a video closing after its reward opens no second purchase";
    EXPECT_TRUE(videos.handlersBackToBefore());
    EXPECT_EQ(videos.analyticsWith("clothe"), (std::vector<std::string>{"showrewardad_clothe", "showrewardad_clothe",
                                                                        "showrewardad_clothe", "finishrewardad_clothe"}));
    driver->advance(4.0f);
    EXPECT_TRUE(bought());
}

TEST_F(ClothePanelTest, TapsDuringTheFlightAreIgnoredAndTheItemIsBoughtOnce) {
    ASSERT_NO_FATAL_FAILURE(openWanting(0));
    ASSERT_TRUE(driver->tap("Shirt"));
    driver->advance(0.3f);
    ASSERT_TRUE(driver->tap("Sneakers"));  // a wrong kind mid-flight: no error
    ASSERT_TRUE(driver->tap("Hoodie"));    // a paid one mid-flight: no offer
    driver->advance(4.0f);
    EXPECT_TRUE(heardAt("ChooseError").empty());
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_TRUE(videos.analyticsWith("clothe").empty());
    EXPECT_TRUE(bought());
    size_t reports = 0;
    for (const std::string& line : driver->logLines())
        reports += line.find("成功购买了<color=green>ClothesPanel</color>") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

TEST_F(ClothePanelTest, EveryItemLiesOnScreenOnEveryScreen) {
    for (const Screen& s : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        restart(s.width, s.height);
        ASSERT_NO_FATAL_FAILURE(videos.start());
        ASSERT_NO_FATAL_FAILURE(openWanting(1));
        EXPECT_EQ(root->name(), s.width * 3 == s.height * 4 ? "ClothesPanel_Ipad(Clone)" : "ClothesPanel(Clone)");
        for (const eng::Handle<eng::Button>& item : panel()->clothesButton) {
            ASSERT_TRUE(item);
            eng::ScreenPoint at = driver->screenPositionOf(item->node());
            EXPECT_GT(at.x, 0);
            EXPECT_LT(at.x, s.width);
            EXPECT_GT(at.y, 0);
            EXPECT_LT(at.y, s.height);
        }
    }
}

}  // namespace
}  // namespace game::test
