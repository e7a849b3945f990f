// FirebaseAnalyticsManager over the local analytics layer: readiness, dropping, failures and the SQLite queue.
#include "game/ads/firebase_analytics_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/platform_facts.h"
#include "engine/prefs/prefs.h"
#include "tests/game/ads/ad_test_support.h"

namespace game {
namespace {

using game::testing::stepUntil;

// Shows the checking flag to the tests.
struct AnalyticsProbe : FirebaseAnalyticsManager {
    using FirebaseAnalyticsManager::FirebaseAnalyticsManager;
    using FirebaseAnalyticsManager::firebaseInitializing;
};

std::vector<std::string> namesOf(const std::vector<QueuedAnalyticsEvent>& events) {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
}

// The manager is built on the layer, so the layer is made first and torn down last. The driver is
// declared before both, so it is still there when they are destroyed.
class AnalyticsTest : public ::testing::Test {
protected:
    // Any database left at this path is removed, so each test starts with an empty queue. The
    // dependency check is set to succeed with no delay; a test that needs a failure changes this
    // before calling Init.
    AnalyticsTest() {
        std::filesystem::create_directories(folder);
        std::filesystem::remove(databasePath);
        eng::Prefs::shared().open((folder / "prefs.db").string());
        layer = std::make_unique<LocalAnalytics>(databasePath.string());
        layer->setDependencyCheck(false, 0);
        manager = std::make_unique<AnalyticsProbe>(*layer);
    }
    // The manager goes before the layer it refers to, and the layer goes before the folder holding
    // its database file.
    ~AnalyticsTest() override {
        manager.reset();
        layer.reset();
        std::filesystem::remove_all(folder);
    }
    // Init only starts the check, and frames must run before the result arrives. A failed ASSERT
    // leaves just this helper, not the calling test.
    void becomeReady() {
        manager->Init();
        ASSERT_TRUE(stepUntil(driver, [&] { return manager->firebaseInitialized; }));
    }

    // The test's name is part of the path, which keeps tests from sharing a database. This must
    // stay above databasePath, because members are initialised in declaration order.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ads_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path databasePath = folder / "analytics.db";
    eng::TestDriver driver;
    std::unique_ptr<LocalAnalytics> layer;
    std::unique_ptr<AnalyticsProbe> manager;
};

// The same event is logged once during the check and once after it. The final queue of two
// entries, login and one egg event, shows that the early one was neither stored nor sent later.
TEST_F(AnalyticsTest, EventsBeforeReadyAreDroppedAndNotReplayed) {
    manager->Init();
    manager->LogEvent("showrewardad_egg");  // still checking: lost
    EXPECT_TRUE(manager->firebaseInitializing);
    ASSERT_TRUE(stepUntil(driver, [&] { return manager->firebaseInitialized; }));
    EXPECT_FALSE(manager->firebaseInitializing);
    manager->LogEvent("showrewardad_egg");
    EXPECT_EQ(namesOf(layer->queuedEvents()), (std::vector<std::string>{LocalAnalytics::kEventLogin, "showrewardad_egg"}));
}

TEST_F(AnalyticsTest, ReadyConfiguresTheSessionWithTheInstallId) {
    becomeReady();
    EXPECT_TRUE(layer->collectionEnabled());
    EXPECT_EQ(layer->userId(), eng::platform::installId());
    EXPECT_DOUBLE_EQ(layer->minimumSessionDuration(), 10);
    EXPECT_DOUBLE_EQ(layer->sessionTimeoutDuration(), 1800);
}

// Each completed check queues a login event, so a single login proves a single check. The five
// extra frames give a wrongly started one time to show up.
TEST_F(AnalyticsTest, InitWhileCheckingOrReadyStartsNoSecondCheck) {
    manager->Init();
    manager->Init();
    ASSERT_TRUE(stepUntil(driver, [&] { return manager->firebaseInitialized; }));
    manager->Init();
    driver.step(5);
    EXPECT_EQ(namesOf(layer->queuedEvents()), (std::vector<std::string>{LocalAnalytics::kEventLogin}));
}

TEST_F(AnalyticsTest, DependencyCheckContinuesOnTheMainThread) {
    std::thread::id continuedOn;
    bool continued = false;
    // The flag can be a plain bool because the callback is expected on the thread that reads it.
    layer->checkAndFixDependencies([&](DependencyStatus) {
        continuedOn = std::this_thread::get_id();
        continued = true;
    });
    EXPECT_FALSE(continued);
    ASSERT_TRUE(stepUntil(driver, [&] { return continued; }));
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

// The wait is on the checking flag going down, since the ready flag stays false after a failure.
TEST_F(AnalyticsTest, FailedCheckLogsOneErrorAndDropsEveryEvent) {
    layer->setDependencyCheck(true, 0);
    manager->Init();
    ASSERT_TRUE(stepUntil(driver, [&] { return !manager->firebaseInitializing; }));
    EXPECT_FALSE(manager->firebaseInitialized);
    EXPECT_EQ(driver.logLines(eng::log::Level::Error),
              (std::vector<std::string>{"Could not resolve all Firebase dependencies: "}));
    manager->LogEvent("finsh_game");
    EXPECT_TRUE(layer->queuedEvents().empty());
    EXPECT_TRUE(driver.events().ofType("analytics").empty());

    // Getting ready now also proves that the failed check cleared the checking flag; otherwise
    // Init would be ignored.
    layer->setDependencyCheck(false, 0);  // a later Init starts a new check
    becomeReady();
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndKindInTheStreamAndTheQueue) {
    becomeReady();
    manager->LogEvent("finsh_game");
    manager->LogEvent("smagg_egg", "taketime", 12.5);
    manager->LogEvent("several", {{"b", int32_t{3}}, {"a", int64_t{1} << 40}, {"c", std::string("x")}});
    manager->LogEvent("text", "where", "egg");

    // Four logged events follow the automatic login, so index 2 is smagg_egg and index 3 is
    // several. Parameters are compared as arrays of pairs, which keeps b, a, c in the order given.
    auto stream = driver.events().ofType("analytics");
    ASSERT_EQ(stream.size(), 5u);
    EXPECT_EQ(stream[2]["name"], "smagg_egg");
    EXPECT_EQ(stream[2]["params"], nlohmann::json::parse(R"([["taketime", 12.5]])"));
    EXPECT_EQ(stream[3]["params"], nlohmann::json::parse(R"([["b", 3], ["a", 1099511627776], ["c", "x"]])"));
    EXPECT_EQ(stream[4]["params"], nlohmann::json::parse(R"([["where", "egg"]])"));

    auto queued = layer->queuedEvents();
    ASSERT_EQ(queued.size(), 5u);
    ASSERT_EQ(queued[3].parameters.size(), 3u);
    EXPECT_EQ(queued[3].parameters[1].name, "a");
    // std::get throws when the variant holds another type, so these lines check the stored kind as
    // well as the value. 1 << 40 is 1099511627776, too large for 32 bits.
    EXPECT_EQ(std::get<int64_t>(queued[3].parameters[1].value), int64_t{1} << 40);
    EXPECT_EQ(std::get<int32_t>(queued[3].parameters[0].value), 3);
    EXPECT_DOUBLE_EQ(std::get<double>(queued[2].parameters[0].value), 12.5);
}

TEST_F(AnalyticsTest, QueuePersistsInItsDatabaseFileUntilReset) {
    becomeReady();
    manager->LogEvent("finish_cakead");
    // The manager must go first, because the next line replaces the layer it refers to. No Init
    // follows, so the login entry read back comes from the earlier session.
    manager.reset();
    layer = std::make_unique<LocalAnalytics>(databasePath.string());  // as after a restart
    EXPECT_EQ(namesOf(layer->queuedEvents()), (std::vector<std::string>{LocalAnalytics::kEventLogin, "finish_cakead"}));
    layer->resetAnalyticsData();
    EXPECT_TRUE(layer->queuedEvents().empty());
}

}  // namespace
}  // namespace game
