// The local ad network: events come from its own thread; settings and run-time flags.
#include "game/ads/local_ad_network.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "game/ads/rewarded_video_card.h"
#include "tests/game/ads/ad_test_support.h"

namespace game {
namespace {

// Drives the local ad network through whole load-and-show runs, through direct fill draws, and
// through settings read from flag strings and a JSON file. In the runs the test thread steps a
// driver until the ad reaches the expected state, while the ad's handler records what it hears.
// Loaded arrives on a thread other than the test's, so the recorded events sit behind a mutex, and
// waiting loops read them under that lock or through an atomic. The flag and file tests start from
// default AdSettings values, so a value that is refused shows up as the default.
TEST(LocalAdNetworkTest, ReportsEventsFromItsOwnThreadAndMarksLoadedOnTheMainThread) {
    AdSettings settings;
    settings.latencySeconds = 0;
    LocalAdNetwork network(settings);
    eng::TestDriver driver;

    std::mutex lock;
    std::vector<std::thread::id> senders;
    std::atomic<bool> reported{false};
    auto ad = network.createRewarded("unit", [&](AdEvent event, AdArgs) {
        std::lock_guard<std::mutex> guard(lock);
        if (event == AdEvent::Loaded) senders.push_back(std::this_thread::get_id());
        reported = true;
    });
    ad->load(AdRequest{});
    ASSERT_TRUE(game::testing::stepUntil(driver, [&] { return reported.load() && ad->isLoaded(); }));
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_NE(senders[0], std::this_thread::get_id());
}

TEST(LocalAdNetworkTest, SeededFillRateGivesTheSameDrawsEachRun) {
    AdSettings settings;
    settings.fillRate = 0.5;
    settings.seed = 7;
    // Each call builds a new network from the same settings, so the second run starts from seed 7
    // again instead of carrying on where the first stopped.
    auto draws = [&] {
        LocalAdNetwork network(settings);
        std::vector<bool> fills;
        for (int i = 0; i < 32; ++i) fills.push_back(network.takeRequest(AdRequest{}));
        return fills;
    };
    std::vector<bool> first = draws();
    EXPECT_EQ(first, draws());
    // Both answers must occur among the 32 draws; otherwise a network that filled every request,
    // or none, would pass the comparison above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

// A video that loads but cannot be shown: it reports failing to show, and nothing else follows (no
// opening, no card, no close); it is not loaded any more. The same video watched shows its card.
TEST(LocalAdNetworkTest, ALoadedVideoThatFailsToShowReportsOnlyThatAndShowsNoCard) {
    // Watched takes the same steps as ShowFails, which proves that the missing card comes from the
    // outcome and not from a wrong node name or a video that never loaded.
    for (AdOutcome outcome : {AdOutcome::ShowFails, AdOutcome::Watched}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        AdSettings settings;
        settings.latencySeconds = 0;
        settings.videoSeconds = 0.2;
        settings.outcome = outcome;
        LocalAdNetwork network(settings);
        eng::TestDriver driver;
        std::mutex lock;
        std::vector<AdEvent> events;
        auto ad = network.createRewarded("unit", [&](AdEvent event, AdArgs) {
            std::lock_guard<std::mutex> guard(lock);
            events.push_back(event);
        });
        // Returns a copy made under the lock, so a comparison works on a fixed list even if
        // another event arrives meanwhile.
        auto seen = [&] {
            std::lock_guard<std::mutex> guard(lock);
            return events;
        };
        ad->load(AdRequest{});
        ASSERT_TRUE(game::testing::stepUntil(driver, [&] { return ad->isLoaded(); }));
        ad->show();
        // No frame is stepped between show() and these two checks: the loaded mark must go, and
        // the card must appear for Watched, within the call itself.
        EXPECT_FALSE(ad->isLoaded());
        EXPECT_EQ(driver.world().findByName(RewardedVideoCard::kNodeName) != nullptr, outcome == AdOutcome::Watched);
        ASSERT_TRUE(game::testing::stepUntil(driver, [&] { return seen().size() >= 2; }));
        // Time runs on past the second event so that an unwanted later one would be caught: 0.5 s
        // outlasts the 0.2 s video, and the extra frames let late reports land.
        driver.advance(0.5f);
        for (int frame = 0; frame < 20; ++frame) game::testing::stepUntil(driver, [] { return false; }, 1);
        if (outcome == AdOutcome::ShowFails)
            EXPECT_EQ(seen(), (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::FailedToShow}));
        else
            EXPECT_EQ(seen(), (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opening, AdEvent::EarnedReward, AdEvent::Closed}));
    }
}

// A flag string with the settings expected after it; whatever the string leaves out or gets wrong
// must show the default of 1.0, 0.5 or Watched.
struct FlagCase {
    const char* flags;
    double fill;
    double latency;
    AdOutcome outcome;
    bool warns;
};

class AdFlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AdFlagsTest, AppliesGoodPairsAndWarnsAboutBadOnes) {
    const FlagCase& c = GetParam();
    eng::TestDriver driver;
    AdSettings settings;
    // Pairs are judged one by one: "fill=2,latency=0.1" leaves the fill at 1.0 with a warning but
    // still sets the latency to 0.1.
    applyAdFlags(settings, c.flags);
    EXPECT_DOUBLE_EQ(settings.fillRate, c.fill);
    EXPECT_DOUBLE_EQ(settings.latencySeconds, c.latency);
    EXPECT_EQ(settings.outcome, c.outcome);
    EXPECT_EQ(!driver.logLines(eng::log::Level::Warning).empty(), c.warns);
}

// The seed and video rows check only whether a warning comes, since FlagCase has no field for
// those values. 18446744073709551615 is the largest unsigned 64-bit number and must pass, and
// "0.5junk" must be refused whole, not read as 0.5.
INSTANTIATE_TEST_SUITE_P(
    Flags, AdFlagsTest,
    ::testing::Values(FlagCase{"fill=0.5,latency=0.2,outcome=closed", 0.5, 0.2, AdOutcome::Closed, false},
                      FlagCase{"outcome=fail", 1.0, 0.5, AdOutcome::LoadFails, false},
                      FlagCase{"outcome=showfail", 1.0, 0.5, AdOutcome::ShowFails, false},
                      FlagCase{"fill=2,latency=0.1", 1.0, 0.1, AdOutcome::Watched, true},
                      FlagCase{"outcome=maybe,fill=0", 0.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"latency,=3,colour=red", 1.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"latency=-1", 1.0, 0.5, AdOutcome::Watched, true},
                      // Numbers are checked before they are converted: no NaN, infinity or out-of-range cast.
                      FlagCase{"latency=nan,fill=inf", 1.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"latency=1e300", 1.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"latency=3600,fill=1", 1.0, 3600, AdOutcome::Watched, false},
                      FlagCase{"seed=1e300", 1.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"seed=-1", 1.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"seed=18446744073709551615", 1.0, 0.5, AdOutcome::Watched, false},
                      FlagCase{"video=inf", 1.0, 0.5, AdOutcome::Watched, true},
                      FlagCase{"fill=0.5junk", 1.0, 0.5, AdOutcome::Watched, true}));

TEST(AdSettingsTest, ReadsTheSettingsFile) {
    // The resource root is shared by the whole process, so the last line puts it back. The checks
    // between are EXPECTs because a failing ASSERT would return early and leave the fixture folder
    // set for later tests.
    eng::ResourceStore::instance().setRoot(TEST_FIXTURES "/ads");
    eng::TestDriver driver;
    AdSettings settings = loadAdSettings();
    EXPECT_DOUBLE_EQ(settings.fillRate, 0.25);
    EXPECT_EQ(settings.outcome, AdOutcome::Closed);
    EXPECT_EQ(settings.keyword, "shop");
    EXPECT_EQ(settings.testDeviceId, "0123456789ABCDEF0123456789ABCDEF");  // absent: the default
    // A value of the wrong type costs only its own field: the fill rate, outcome and keyword from
    // the same file are still taken.
    EXPECT_TRUE(driver.logged("Settings/ads.json: \"latencySeconds\" has the wrong type; the default stays"));
    EXPECT_DOUBLE_EQ(settings.latencySeconds, 0.5);
    eng::ResourceStore::instance().setRoot(ASSETS_DIR);
}

}  // namespace
}  // namespace game
