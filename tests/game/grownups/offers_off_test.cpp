// Offers off in every panel that makes an offer: the bakery, the dressing corner and the eggs show
// no locked choice at all (no badge, the free choices closed up in the middle of their row), taps
// where a locked choice stood show no video and leave the game going, and the fish tank's net holds
// from the first cast, as the big net does. With offers on everything stays as it was. Captures
// of each panel with offers off land under the test temporary folder ("visit-end/offers-off-*").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/ads/ad_icon_tool.h"
#include "game/core/grownup_settings.h"
#include "game/rewards/smashing_the_egg_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/departments/fish/fish_fixture.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

using game::AdOutcome;

// A place in a panel, by path under its root, and where it stands (local x, y) with offers on and off;
// `shown` false: hidden with offers off.
struct Place {
    const char* path;
    float onX, onY;
    bool shown;
    float offX, offY;
};

class OffersOffPanelTest : public EndOfVisitTest {
protected:
    void SetUp() override {
        EndOfVisitTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(videos.start());
    }
    void TearDown() override {
        videos.stop();
        grownups::SetOffersOn(true);
        EndOfVisitTest::TearDown();
    }
    // Badges drawn under the panel now.
    int badgesShown() {
        int n = 0;
        for (ADIconTool* badge : root->getComponentsInChildren<ADIconTool>(true)) n += badge->node().activeInHierarchy();
        return n;
    }
    // Each place where it should be, and shown or hidden.
    void expectPlaces(const std::vector<Place>& places, bool on) {
        for (const Place& p : places) {
            SCOPED_TRACE(p.path);
            eng::Node* n = root->find(p.path);
            ASSERT_NE(n, nullptr);
            bool shown = on || p.shown;
            EXPECT_EQ(n->activeSelf(), shown);
            if (!shown) continue;
            EXPECT_NEAR(n->localPosition().x, on ? p.onX : p.offX, 0.01);
            EXPECT_NEAR(n->localPosition().y, on ? p.onY : p.offY, 0.01);
        }
    }
    // Taps where each hidden choice stood, with a video ready: none shows, none is asked for.
    void tapWhereLockedStood(const std::vector<eng::ScreenPoint>& at) {
        ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
        for (eng::ScreenPoint point : at) {
            driver->tapAt(point);
            driver->advance(0.3f);
            EXPECT_EQ(world().findByName("RewardedVideoCard"), nullptr) << "no video card";
        }
        EXPECT_TRUE(videos.analyticsWith("showrewardad").empty()) << "no offer made";
        for (const std::string& event : videos.rewardedEvents()) EXPECT_NE(event, "opening") << "no video shown";
    }
    // Opens the panel (`open`) with offers on, then again with them off: on, every place stands as
    // in the template and `badges` badges show; off, as `places` say, with no badge. Leaves the
    // panel open with offers off, and answers where its hidden choices stood.
    std::vector<eng::ScreenPoint> openWithOffersOnThenOff(const std::vector<Place>& places, int badges,
                                                          const std::function<void()>& open) {
        std::vector<eng::ScreenPoint> locked;
        for (bool on : {true, false}) {
            SCOPED_TRACE(on ? "offers on" : "offers off");
            restart();
            grownups::SetOffersOn(on);
            open();
            driver->step();
            expectPlaces(places, on);
            EXPECT_EQ(badgesShown(), on ? badges : 0);
            if (!on) break;
            for (const Place& p : places)
                if (!p.shown) locked.push_back(driver->screenPositionOf(*root->find(p.path)));
        }
        return locked;
    }

    game::testing::RewardedVideos videos{driver};
};

// The bakery's first row: two free options between two locked ones; with offers off the free ones
// stand at 110 and -110, the row's spacing of 220 around its middle.
TEST_F(OffersOffPanelTest, TheBakeryOffersOnlyItsFreeOptions) {
    const std::vector<Place> firstRow = {
        {"Tray/Row0/Bottom0", 0, 330, true, 0, 110},
        {"Tray/Row0/Bottom1", 0, 110, false, 0, 0},
        {"Tray/Row0/Bottom2", 0, -110, false, 0, 0},
        {"Tray/Row0/Bottom3", 0, -330, true, 0, -110},
        {"Tray/Row4/Ribbon0", 0, 330, true, 0, 330},  // every ribbon is free: the row stays as it is
        {"Tray/Row4/Ribbon3", 0, -330, true, 0, -330},
    };
    std::vector<eng::ScreenPoint> locked = openWithOffersOnThenOff(firstRow, 2, [this] {
        openDepartment(GamePanel::CakePanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::CakePanel, 0, {}, false}});
    });
    capture("offers-off-bakery");
    // Where the first locked option stood, the free one stands now: it takes the tap.
    ASSERT_NO_FATAL_FAILURE(tapWhereLockedStood(locked));
    driver->advance(3);
    EXPECT_NE(root->find("Table/Bottom0"), nullptr);
    EXPECT_TRUE(root->find("Tray/Row1")->activeSelf()) << "on to the next row";
}

// The dressing corner: the free shirt and sneakers alone, each in the middle of its row.
TEST_F(OffersOffPanelTest, TheDressingCornerOffersOnlyTheFreeGarmentAndPair) {
    const std::vector<Place> items = {
        {"Items/Shirt", 220, 250, true, 440, 250},  {"Items/Dress", 440, 250, false, 0, 0},
        {"Items/Hoodie", 660, 250, false, 0, 0},    {"Items/Boots", 330, -130, false, 0, 0},
        {"Items/Sneakers", 570, -130, true, 450, -130},
    };
    std::vector<eng::ScreenPoint> locked = openWithOffersOnThenOff(items, 3, [this] {
        openDepartment(GamePanel::ClothesPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::ClothesPanel, 1, {}, false}});
    });
    capture("offers-off-dressing");
    ASSERT_NO_FATAL_FAILURE(tapWhereLockedStood(locked));
    driver->advance(2.5f);  // a tap that landed on the free shirt is a head shake, then taps reopen
    if (!model->needToBuy[1].isSucceedBuy) ASSERT_TRUE(driver->tap(root->path() + "/Items/Sneakers"));
    driver->advance(4);
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy) << "the free pair buys";
}

// Egg smashing: the blue egg alone in the middle of the table, on the middle stand.
TEST_F(OffersOffPanelTest, EggSmashingOffersOnlyTheBlueEgg) {
    const std::vector<Place> table = {
        {"bg/blue", -420, -110, true, 0, -110},  {"bg/yellow", 0, -110, false, 0, 0},
        {"bg/green", 420, -110, false, 0, 0},    {"bg/Stand-420", -420, -270, true, 0, -270},
        {"bg/Stand0", 0, -270, false, 0, 0},     {"bg/Stand420", 420, -270, false, 0, 0},
    };
    std::vector<eng::ScreenPoint> locked =
        openWithOffersOnThenOff(table, 2, [this] { openInTheChain(GamePanel::SmashingTheEggPanel); });
    capture("offers-off-eggs");
    ASSERT_EQ(locked.size(), 4u);
    // Where the green egg stood (where the yellow egg and the middle stand were, the blue egg is now).
    ASSERT_NO_FATAL_FAILURE(tapWhereLockedStood({locked[1]}));
    SmashingTheEggPanel* eggs = panel<SmashingTheEggPanel>();
    EXPECT_FALSE(eggs->isStruck());
    ASSERT_TRUE(driver->tap(root->path() + "/bg/blue"));
    driver->advance(5);
    EXPECT_TRUE(world().findByName("StickersPanel(Clone)")) << "the blue egg still wins a sticker";
}

class OffersOffFishTest : public FishPanelTest {
protected:
    void TearDown() override {
        grownups::SetOffersOn(true);
        FishPanelTest::TearDown();
    }
};

// With offers on the first three nets break and the third brings the big-net offer; with offers off
// there is no big net to sell, and the first net on the wanted creature holds it.
TEST_F(OffersOffFishTest, WithOffersOffTheFirstNetHoldsTheWantedCreatureAndNoOfferComes) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "offers on" : "offers off");
        grownups::SetOffersOn(on);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
        holdStill({"BlueFish0"});
        creature("BlueFish0")->setLocalPosition({0, 0, 0});
        if (!on) {
            castAndJudge(*creature("BlueFish0"));
            EXPECT_FALSE(net()->isBroken());
            driver->advance(2);
            EXPECT_TRUE(model->needToBuy[1].isSucceedBuy) << "bought at the first cast";
            EXPECT_TRUE(heardAt("GetKard").empty()) << "no offer came";
            continue;
        }
        for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(breakOn("BlueFish0"));
        EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
        EXPECT_TRUE(offer()->node().activeSelf()) << "the big net offered after three broken nets";
    }
}

}  // namespace
}  // namespace game::test
