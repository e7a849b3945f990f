// Egg smashing over the local ad network: the medal's draw from its egg's three, the blue egg's
// blow with the sticker on disk in the frame its count grows, the videos of the yellow and green
// eggs (watched, closed early, none ready) and exactly one egg struck a visit, even with a video
// still out when another egg is struck; where keeping a write takes a slow step, the medal waits
// for the sticker to be kept, and for 2 s at most when that step fails.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/main_thread_executor.h"
#include "game/ads/rewarded_offer.h"
#include "game/rewards/smashing_the_egg_panel.h"
#include "game/rewards/stickers_panel.h"
#include "tests/game/ads/ad_test_support.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

using Egg = SmashingTheEggPanel::Egg;
using game::testing::stepUntil;

class EggSmashingTest : public EndOfVisitTest {
protected:
    void SetUp() override {
        EndOfVisitTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(videos.start());
        ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::SmashingTheEggPanel));
    }
    void TearDown() override {
        videos.stop();
        EndOfVisitTest::TearDown();
    }

    SmashingTheEggPanel* eggs() { return panel<SmashingTheEggPanel>(); }
    bool tapEgg(const char* colour) { return driver->tap(root->path() + "/bg/" + colour); }
    // The egg analytics events so far, in order.
    std::vector<std::string> EggEvents() const {
        std::vector<std::string> names;
        for (const auto& e : driver->events().ofType("analytics")) {
            std::string name = e["name"].get<std::string>();
            if (name.find("egg") != std::string::npos || name == "finsh_game") names.push_back(name);
        }
        return names;
    }
    int strikes() const {
        int n = 0;
        for (const std::string& line : driver->logLines()) n += line.find("这次彩蛋的奖励是：") != std::string::npos;
        return n;
    }
    int totalWins() {
        int sum = 0;
        for (int c : storedStickers()) sum += c;
        return sum;
    }
    bool HandlersBackToBefore() const { return videos.handlersBackToBefore(); }

    game::testing::RewardedVideos videos{driver};
};

TEST(MedalDraw, EachEggHoldsItsOwnThreeMedalsAndGivesEachOfThem) {
    struct Case {
        Egg egg;
        std::set<int> medals;
    };
    eng::Random random;
    random.seed(11);
    for (const Case& c : {Case{Egg::Blue, {0, 1, 2}}, Case{Egg::Yellow, {3, 4, 5}}, Case{Egg::Green, {6, 7, 8}}}) {
        SCOPED_TRACE(SmashingTheEggPanel::ColourName(c.egg));
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) seen.insert(SmashingTheEggPanel::DrawMedal(c.egg, random));
        EXPECT_EQ(seen, c.medals);
        // Each of the three as likely: 1000 of 3000 draws, a standard deviation of 26; a share one
        // in ten off (700 or 1300) lies far outside 920 to 1080.
        std::map<int, int> counts;
        for (int draw = 0; draw < 3000; ++draw) ++counts[SmashingTheEggPanel::DrawMedal(c.egg, random)];
        for (int medal : c.medals) {
            EXPECT_GE(counts[medal], 920) << "medal " << medal;
            EXPECT_LE(counts[medal], 1080) << "medal " << medal;
        }
    }
}

TEST_F(EggSmashingTest, TheBlueEggsBlowPutsTheStickerOnDiskInTheFrameItsCountGrows) {
    constexpr double kHammerSeconds = 1.5;  // to the egg 1 s, down and up 0.25 s each
    GameControler* hub = world().findComponent<GameControler>();
    hub->playingTime = 42.5f;
    const double tapped = world().clock().time();
    ASSERT_TRUE(tapEgg("blue"));
    EXPECT_TRUE(eggs()->isStruck());
    EXPECT_EQ(EggEvents(), (std::vector<std::string>{"finsh_game", "smagg_egg"}));
    double taketime = -1;
    for (const auto& e : driver->events().ofType("analytics"))
        if (e["name"] == "smagg_egg") taketime = e["params"][0][1].get<double>();
    EXPECT_NEAR(taketime, 42.5, 0.05);  // the clock as the strike began
    EXPECT_LT(hub->playingTime, 0.05f);

    // Frame by frame up to the blow: nothing counted or stored before it, both in the frame of it.
    std::array<int, kStickerCount> before = storedStickers();
    while (eggs()->medal() < 0) {
        ASSERT_EQ(storedStickers(), before);
        ASSERT_EQ(model->isHaveStickers, before);
        ASSERT_LT(world().clock().time(), 10) << "the hammer never struck";
        driver->step();
    }
    const double blowAt = world().clock().time();
    ASSERT_EQ(heardAt("GetKard").size(), 1u) << "the blow is heard";
    EXPECT_NEAR(heardAt("GetKard")[0] - tapped, kHammerSeconds, 2 * driver->frameStep());
    EXPECT_NEAR(blowAt - tapped, kHammerSeconds, 2 * driver->frameStep());
    int medal = eggs()->medal();
    EXPECT_GE(medal, 0);
    EXPECT_LE(medal, 2);
    std::array<int, kStickerCount> won = before;
    won[static_cast<size_t>(medal)] += 1;
    EXPECT_EQ(storedStickers(), won);
    EXPECT_EQ(model->isHaveStickers, won);
    EXPECT_TRUE(node("bg/blue/Broken")->activeSelf());
    EXPECT_EQ(spriteOf(*node("bg/blue/ShowItem/medal")), "Sprites/MedalTaster/" + std::to_string(medal));

    // Further taps strike nothing; the album opens on the won sticker's page 3 s after the blow.
    for (const char* colour : {"blue", "yellow", "green"}) ASSERT_TRUE(tapEgg(colour));
    EXPECT_EQ(strikes(), 1);
    EXPECT_EQ(EggEvents(), (std::vector<std::string>{"finsh_game", "smagg_egg"}));
    driver->advance(static_cast<float>(blowAt + 2.95 - world().clock().time()));
    EXPECT_FALSE(world().findByName("StickersPanel(Clone)"));
    driver->advance(0.1f);
    eng::Node* album = world().findByName("StickersPanel(Clone)");
    ASSERT_TRUE(album);
    EXPECT_TRUE(album->getComponent<StickersPanel>()->endsTheVisit());
    EXPECT_FALSE(root) << "egg smashing closes once the album is open";
    EXPECT_EQ(storedStickers(), won);
}

TEST_F(EggSmashingTest, AWatchedVideoStrikesItsEggWithOneOfItsMedals) {
    struct Case {
        const char* colour;
        int lowest;
    };
    for (const Case& c : {Case{"yellow", 3}, Case{"green", 6}}) {
        SCOPED_TRACE(c.colour);
        restart();
        MainThreadExecutor::instance().ensurePump();  // the network's answers reach this world
        ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::SmashingTheEggPanel));
        int winsBefore = totalWins();
        ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
        ASSERT_TRUE(tapEgg(c.colour));
        EXPECT_FALSE(eggs()->isStruck()) << "not before the reward";
        ASSERT_TRUE(stepUntil(*driver, [&] { return eggs() && eggs()->medal() >= 0; }));
        EXPECT_EQ(EggEvents(), (std::vector<std::string>{"showrewardad_egg", "finishrewardad_egg", "finsh_game", "smagg_egg"}));
        EXPECT_GE(eggs()->medal(), c.lowest);
        EXPECT_LE(eggs()->medal(), c.lowest + 2);
        EXPECT_EQ(totalWins(), winsBefore + 1);
        ASSERT_TRUE(stepUntil(*driver, [&] { return HandlersBackToBefore(); }));
    }
}

// A video watched earlier in the visit (here the bakery's, by another offer) leaves the next one
// asked for as it closes: the first tap on a coloured egg starts its video and strikes it.
TEST_F(EggSmashingTest, TheFirstTapOnAColouredEggStartsItsVideoAfterAnEarlierVideo) {
    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
    eng::Node* earlier = world().createNode("EarlierPanel");
    bool granted = false;
    ASSERT_EQ(earlier->addComponent<RewardedOffer>()->Request("showrewardad_cakead", [&] { granted = true; }),
              RewardedOffer::Answer::Showing);
    ASSERT_TRUE(videos.untilVideoClosed());
    ASSERT_TRUE(granted);
    earlier->destroy();
    driver->advance(1);  // the child reaches the eggs

    ASSERT_TRUE(tapEgg("yellow"));  // one tap
    EXPECT_TRUE(stepUntil(*driver, [&] { return world().findByName("RewardedVideoCard") != nullptr; }, 30))
        << "the video shows at the first tap";
    ASSERT_TRUE(stepUntil(*driver, [&] { return eggs() && eggs()->medal() >= 0; }));
    EXPECT_GE(eggs()->medal(), 3);
    EXPECT_LE(eggs()->medal(), 5);
    EXPECT_EQ(strikes(), 1);
}

TEST_F(EggSmashingTest, AVideoClosedEarlyStrikesNothingAndTheNextEggCanStillBeWon) {
    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Closed));
    ASSERT_TRUE(tapEgg("yellow"));
    ASSERT_TRUE(stepUntil(*driver, [&] { return HandlersBackToBefore(); }));
    driver->advance(2);
    EXPECT_FALSE(eggs()->isStruck());
    EXPECT_EQ(EggEvents(), std::vector<std::string>{"showrewardad_egg"});
    EXPECT_EQ(totalWins(), 0);

    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
    ASSERT_TRUE(tapEgg("green"));
    ASSERT_TRUE(stepUntil(*driver, [&] { return eggs() && eggs()->medal() >= 0; }));
    EXPECT_GE(eggs()->medal(), 6);
    EXPECT_FALSE(node("bg/yellow/Broken")->activeSelf());
    EXPECT_TRUE(node("bg/green/Broken")->activeSelf());
    EXPECT_EQ(strikes(), 1);
    EXPECT_EQ(totalWins(), 1);
}

TEST_F(EggSmashingTest, OnlyOneEggIsStruckWhenAnotherIsTakenWhileAVideoIsOut) {
    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
    ASSERT_TRUE(tapEgg("yellow"));
    // The blue egg, pressed while the yellow egg's video plays.
    root->find("bg/blue")->getComponent<eng::Button>()->press();
    EXPECT_TRUE(eggs()->isStruck());
    ASSERT_TRUE(stepUntil(*driver, [&] { return HandlersBackToBefore(); }));  // the yellow video was rewarded and closed
    ASSERT_TRUE(stepUntil(*driver, [&] { return eggs() && eggs()->medal() >= 0; }));
    driver->advance(1);
    EXPECT_LE(eggs()->medal(), 2) << "the blue egg's medal";
    EXPECT_FALSE(node("bg/yellow/Broken")->activeSelf());
    EXPECT_EQ(strikes(), 1);
    EXPECT_EQ(totalWins(), 1);
    EXPECT_EQ(EggEvents(), (std::vector<std::string>{"showrewardad_egg", "finsh_game", "smagg_egg"}));
}

TEST_F(EggSmashingTest, WithNoVideoReadyAColouredEggAsksForOneAndTheBlueEggStillWorks) {
    ASSERT_NO_FATAL_FAILURE(videos.noVideoReady());
    size_t loadsBefore = videos.rewardedEvents().size();
    ASSERT_TRUE(tapEgg("green"));
    driver->advance(1);
    EXPECT_FALSE(eggs()->isStruck());
    EXPECT_EQ(EggEvents(), std::vector<std::string>{"showrewardad_egg"});
    EXPECT_GT(videos.rewardedEvents().size(), loadsBefore) << "a load was asked for";
    EXPECT_TRUE(HandlersBackToBefore());

    ASSERT_TRUE(tapEgg("blue"));
    driver->advance(1.6f);
    EXPECT_LE(eggs()->medal(), 2);
    EXPECT_EQ(totalWins(), 1);
}

// The store's durable step held until the test answers it, like a slow IndexedDB in a browser.
class SlowKeepingTest : public EggSmashingTest {
protected:
    void SetUp() override {
        EggSmashingTest::SetUp();
        eng::Prefs::shared().syncWith([this](eng::platform::StoreSynced done) { held.push_back(std::move(done)); });
    }
    void TearDown() override {
        eng::Prefs::shared().syncWith(eng::platform::syncStore);
        EggSmashingTest::TearDown();
    }
    void answerAll(bool durable) {
        for (auto& done : held) done(durable);
        held.clear();
    }
    bool medalShown() { return node("bg/blue/ShowItem")->activeSelf(); }
    int logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : driver->logLines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // Strikes the blue egg and steps to the frame of the blow.
    double strikeBlue() {
        EXPECT_TRUE(tapEgg("blue"));
        EXPECT_TRUE(stepUntil(*driver, [&] { return eggs()->medal() >= 0; }));
        return world().clock().time();
    }

    std::vector<eng::platform::StoreSynced> held;
};

TEST_F(SlowKeepingTest, TheMedalShowsOnlyOnceTheWonStickerIsKept) {
    const double blowAt = strikeBlue();
    EXPECT_TRUE(node("bg/blue/Broken")->activeSelf()) << "the egg breaks at once";
    EXPECT_EQ(totalWins(), 1) << "the sticker is written in the frame of the blow";
    ASSERT_FALSE(held.empty());
    // Frame by frame for 0.5 s: while the sticker is not kept, no medal.
    while (world().clock().time() < blowAt + 0.5) {
        ASSERT_FALSE(medalShown()) << "at " << world().clock().time() - blowAt << " s";
        driver->step();
    }
    answerAll(true);
    driver->step();
    const double shownAt = world().clock().time();
    EXPECT_TRUE(medalShown()) << "the frame after the sticker is kept";
    EXPECT_EQ(spriteOf(*node("bg/blue/ShowItem/medal")), "Sprites/MedalTaster/" + std::to_string(eggs()->medal()));
    EXPECT_EQ(logged("not confirmed kept"), 0);
    // The medal's 2 s wait and 1 s flight count from its showing.
    driver->advance(static_cast<float>(shownAt + 2.95 - world().clock().time()));
    EXPECT_FALSE(world().findByName("StickersPanel(Clone)"));
    driver->advance(0.1f);
    EXPECT_TRUE(world().findByName("StickersPanel(Clone)"));
}

TEST_F(SlowKeepingTest, AStepThatFailsOrNeverEndsHoldsTheMedalForTwoSecondsThenItShowsAndIsLogged) {
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "the step fails" : "the step never ends");
        restart();
        held.clear();
        ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::SmashingTheEggPanel));
        const int winsBefore = totalWins();
        const double blowAt = strikeBlue();
        if (answered) answerAll(false);
        while (world().clock().time() < blowAt + 1.95) {
            ASSERT_FALSE(medalShown()) << "at " << world().clock().time() - blowAt << " s";
            driver->step();
        }
        EXPECT_EQ(logged("not confirmed kept"), 0);
        driver->advance(0.1f);
        EXPECT_TRUE(medalShown()) << "the child is never left without the medal";
        EXPECT_EQ(logged("SmashingTheEggPanel: the sticker was not confirmed kept in time"), 1);
        EXPECT_EQ(logged("prefs: the platform could not make the latest writes durable"), answered ? 1 : 0);
        EXPECT_TRUE(stepUntil(*driver, [&] { return world().findByName("StickersPanel(Clone)") != nullptr; }))
            << "the album still opens";
        EXPECT_EQ(totalWins(), winsBefore + 1);
    }
}

}  // namespace
}  // namespace game::test
