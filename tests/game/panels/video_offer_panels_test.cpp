// Every panel that offers a rewarded video (bakery, dressing corner, big net, big cart, eggs): a
// video that closes while the step its reward started is still running leaves that step alone (a
// tap within 0.3 s of the close starts nothing of its own, the step ends as it would have), and a
// video that fails to show gives the child the panel back. The ad service's lists end as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/core/tool_bool.h"
#include "game/departments/cake/cake_panel.h"
#include "game/rewards/smashing_the_egg_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/departments/fish/fish_fixture.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

using game::AdOutcome;

using Step = std::function<void()>;

struct OfferCase {
    const char* panel;
    const char* startEvent;   // the offer's analytics, each logged once per video
    const char* finishEvent;
    Step open;                // opens the panel up to the offer
    Step askForTheVideo;      // the tap that shows the video
    Step tapDuringTheStep;    // a child's taps just after a watched video has closed
    float stepSeconds;        // until the granted step is surely over
    Step checkTheStep;        // what the granted step, and only it, has done
    Step tapsAreBack;         // right after a video failed to show: what the child may do again
};

class VideoOfferPanelsTest : public EndOfVisitTest {
protected:
    void TearDown() override {
        videos.stop();
        EndOfVisitTest::TearDown();
    }
    // Taps `name` of the bakery's row `r` and waits out its step.
    void buildCake(int r, const char* name) {
        ASSERT_TRUE(root->find("Tray/Row" + std::to_string(r))->activeSelf()) << r;
        ASSERT_TRUE(driver->tap(name));
        driver->advance(3.2f);
    }
    int count(const std::string& analytics) {
        int n = 0;
        for (const std::string& name : videos.analyticsWith(analytics)) n += name == analytics;
        return n;
    }
    int strikes() const {
        int n = 0;
        for (const std::string& line : driver->logLines()) n += line.find("这次彩蛋的奖励是：") != std::string::npos;
        return n;
    }

    // Each offering panel: its offer, the step a watched video starts and the taps that come then.
    std::vector<OfferCase> Cases() {
        return {
            {"bakery: a paid box, then a free one tapped as the video closes", "showrewardad_cakead", "finish_cakead",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(openDepartment(
                     GamePanel::CakePanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::CakePanel, 0, {}, false}}));
                 ASSERT_NO_FATAL_FAILURE(buildCake(0, "Bottom0"));
                 ASSERT_NO_FATAL_FAILURE(buildCake(1, "Outside2"));
                 ASSERT_NO_FATAL_FAILURE(buildCake(2, "Top1"));
             },
             [this] { ASSERT_TRUE(driver->tap("Box1")); },
             [this] {
                 EXPECT_FALSE(ToolBool::isCakeCanClick) << "the box is still on its way";
                 ASSERT_TRUE(driver->tap("Box0"));
             },
             3.2f,
             [this] {
                 EXPECT_NE(root->find("Tray/Row3/Box0"), nullptr) << "the free box stays on the tray";
                 ASSERT_NE(root->find("Table/Box1"), nullptr);
                 EXPECT_EQ(root->find("Table")->child(2), root->find("Table/Box1"));
                 EXPECT_EQ(model->cakeBoxId, 1);
                 EXPECT_TRUE(root->find("Tray/Row4")->activeSelf());
                 EXPECT_TRUE(ToolBool::isCakeCanClick);
                 ASSERT_TRUE(driver->tap("Ribbon2"));  // and the cake is finished as ever
                 driver->advance(1.0f);
                 EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
             },
             [this] {
                 EXPECT_TRUE(ToolBool::isCakeCanClick);
                 EXPECT_TRUE(root->find("Tray/Row3/Box1")->getComponent<eng::Button>()->interactable);
             }},
            {"dressing corner: paid shoes of the wrong kind, then the free shirt tapped during the head shake",
             "showrewardad_clothe", "finishrewardad_clothe",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(openDepartment(
                     GamePanel::ClothesPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::ClothesPanel, 0, {}, false}}));
             },
             [this] { ASSERT_TRUE(driver->tap("Boots")); },
             [this] {
                 EXPECT_EQ(heardAt("ChooseError").size(), 1u) << "the granted shoes are judged wrong";
                 ASSERT_TRUE(driver->tap("Shirt"));
             },
             2.1f,
             [this] {
                 EXPECT_TRUE(heardAt("Chooseright").empty()) << "no shirt during the head shake";
                 EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
                 EXPECT_TRUE(ToolBool::isClothesCanClick) << "the head shake gives the taps back";
                 ASSERT_TRUE(driver->tap("Shirt"));
                 EXPECT_EQ(heardAt("Chooseright").size(), 1u);
             },
             [] { EXPECT_TRUE(ToolBool::isClothesCanClick); }},
            {"big net: the watch button and the tank tapped as the video closes", "showrewardad_catchfish",
             "finishrewardad_catchfish",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(openDepartment(
                     GamePanel::FishPanel, {{0, GamePanel::VegetablesPanel, 2, {}, false}, {1, GamePanel::FishPanel, 0, {}, false}}));
                 for (const char* name : kAllCreatures) {  // held still out of the way: the cast catches nothing
                     root->find(std::string("Tank/Water/Fishes/") + name)->getComponent<FishAnimTool>()->speed = 0;
                     root->find(std::string("Tank/Water/Fishes/") + name)->setLocalPosition({-480, 330, 0});
                 }
             },
             [this] {
                 FishPanel* fish = panel<FishPanel>();
                 if (!fish->fishAD->node().activeSelf()) fish->ShowADPanel();
                 driver->step();
                 ASSERT_TRUE(driver->tap("WatchButton"));
             },
             [this] {
                 EXPECT_FALSE(driver->tap("WatchButton")) << "the offer has gone with the reward";
                 driver->tapAt(driver->screenPositionOf(*root->find("Tank/Water")) + eng::ScreenPoint{250, -150});
             },
             2.5f,
             [this] {
                 FishPanel* fish = panel<FishPanel>();
                 ASSERT_NE(fish, nullptr);
                 EXPECT_TRUE(fish->isWatchingAD);
                 EXPECT_FALSE(fish->fishAD->node().activeSelf());
                 EXPECT_EQ(spriteOf(fish->Net->node()), "Sprites/Fishes/BigNet0");
                 EXPECT_EQ(heardAt("CatchFish").size(), 1u) << "the tank casts once the offer is gone";
             },
             [this] {
                 EXPECT_FALSE(panel<FishPanel>()->fishAD->node().activeSelf()) << "the tank is the child's again";
                 EXPECT_TRUE(ToolBool::isFishCanClick);
             }},
            {"big cart: the watch button tapped again as the offer fades out", "showrewardad_bigcar", "finishrewardad_bigcar",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::ChooseBigCarPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}}));
             },
             [this] { ASSERT_TRUE(driver->tap("WatchButton")); },
             [this] { driver->tap("WatchButton"); },
             0.5f,
             [this] {
                 EXPECT_FALSE(root) << "the offer has closed";
                 EXPECT_EQ(model->chooseCar, 3);
                 EXPECT_FALSE(ToolBool::isOpeningPanel);
             },
             [this] { EXPECT_TRUE(root) << "the offer stays for another try"; }},
            {"eggs: the yellow egg's video, then the green and the blue egg tapped as the hammer flies",
             "showrewardad_egg", "finishrewardad_egg",
             [this] { ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::SmashingTheEggPanel)); },
             [this] { ASSERT_TRUE(driver->tap(root->path() + "/bg/yellow")); },
             [this] {
                 EXPECT_LT(panel<SmashingTheEggPanel>()->medal(), 0) << "the hammer is still on its way";
                 ASSERT_TRUE(driver->tap(root->path() + "/bg/green"));
                 ASSERT_TRUE(driver->tap(root->path() + "/bg/blue"));
             },
             1.6f,
             [this] {
                 EXPECT_EQ(strikes(), 1);
                 int medal = panel<SmashingTheEggPanel>()->medal();
                 EXPECT_GE(medal, 3);
                 EXPECT_LE(medal, 5);
                 EXPECT_EQ(count("showrewardad_egg"), 1) << "no second video";
             },
             [this] { EXPECT_FALSE(panel<SmashingTheEggPanel>()->isStruck()); }}
        };
    }
    // A fresh world with the case's panel open and a video ready that will do `shown`, asked for.
    void askInAFreshPanel(const OfferCase& c, AdOutcome shown) {
        restart();
        ASSERT_NO_FATAL_FAILURE(videos.start());
        ASSERT_NO_FATAL_FAILURE(c.open());
        ASSERT_NO_FATAL_FAILURE(videos.videoReady(shown));
        ASSERT_NO_FATAL_FAILURE(c.askForTheVideo());
    }

    game::testing::RewardedVideos videos{driver};
};

TEST_F(VideoOfferPanelsTest, AVideoClosingWhileItsGrantedStepRunsLeavesTheStepAlone) {
    for (const OfferCase& c : Cases()) {
        SCOPED_TRACE(c.panel);
        ASSERT_NO_FATAL_FAILURE(askInAFreshPanel(c, AdOutcome::Watched));
        ASSERT_TRUE(videos.untilVideoClosed());
        EXPECT_EQ(count(c.finishEvent), 1) << "granted as the video closed";
        driver->advance(0.1f);
        ASSERT_NO_FATAL_FAILURE(c.tapDuringTheStep());
        driver->advance(c.stepSeconds);
        ASSERT_NO_FATAL_FAILURE(c.checkTheStep());
        EXPECT_EQ(count(c.startEvent), 1);
        EXPECT_EQ(count(c.finishEvent), 1);
        EXPECT_TRUE(videos.handlersBackToBefore());
    }
}

TEST_F(VideoOfferPanelsTest, AVideoThatFailsToShowGivesThePanelBackAndTheNextVideoWorks) {
    for (const OfferCase& c : Cases()) {
        SCOPED_TRACE(c.panel);
        ASSERT_NO_FATAL_FAILURE(askInAFreshPanel(c, AdOutcome::ShowFails));
        ASSERT_TRUE(game::testing::stepUntil(*driver, [&] { return videos.rewardedEvents().back() == "failed_to_show"; }, 600));
        driver->step();
        EXPECT_EQ(world().findByName("RewardedVideoCard"), nullptr);
        ASSERT_NO_FATAL_FAILURE(c.tapsAreBack());
        EXPECT_TRUE(videos.handlersBackToBefore());

        ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
        ASSERT_NO_FATAL_FAILURE(c.askForTheVideo());
        EXPECT_TRUE(videos.untilVideoClosed()) << "the next video is shown";  // not fatal: the next panel is tried
        EXPECT_EQ(count(c.finishEvent), 1) << "the next video is shown and grants";
        EXPECT_TRUE(videos.handlersBackToBefore());
    }
}

}  // namespace
}  // namespace game::test
