// Rewarded videos for the offer tests: the process-wide ad and analytics services started over the
// local ad network with short delays, a video made ready (or none to be had) on demand, and what
// the network and analytics reported in the current world.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_driver.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/ads/local_ad_network.h"
#include "game/ads/main_thread_executor.h"
#include "game/core/singleton.h"
#include "tests/game/ads/ad_test_support.h"

namespace game::testing {

inline GoogelAdMobManager& Ads() { return Singleton<GoogelAdMobManager>::Instance(); }
inline LocalAdNetwork& Network() { return LocalAdNetwork::instance(); }

class RewardedVideos {
public:
    // `driver` is the test's driver; it may be replaced between cases.
    explicit RewardedVideos(std::unique_ptr<eng::TestDriver>& driver) : driver_(driver) {}

    // Starts the services (once per process) with short delays; call from SetUp.
    void start() {
        saved_ = Network().settings();
        Network().settings().latencySeconds = 0.05;
        Network().settings().videoSeconds = 0.4;
        Network().settings().fillRate = 1;
        MainThreadExecutor::instance().ensurePump();  // a load left over from an earlier world still lands
        if (!Ads().isInited) Ads().InitAd();
        ASSERT_TRUE(stepUntil(*driver_, [] { return Ads().isInited; }));
        FirebaseAnalyticsManager& analytics = Singleton<FirebaseAnalyticsManager>::Instance();
        analytics.Init();
        ASSERT_TRUE(stepUntil(*driver_, [&] { return analytics.firebaseInitialized; }));
        rewardHandlers_ = Ads().OnRewardVideoAdEarnedReward.size();
        closedHandlers_ = Ads().OnRewardVideoAdClosed.size();
        showFailedHandlers_ = Ads().OnRewardVideoAdShowFailed.size();
    }
    // Puts the network's settings back; call from TearDown.
    void stop() { Network().settings() = saved_; }

    // A video is ready to show; once shown it is watched to the end or closed halfway.
    void videoReady(AdOutcome shown) {
        MainThreadExecutor::instance().ensurePump();  // the network's time runs in the current world
        Network().settings().outcome = AdOutcome::Watched;
        for (int attempt = 0; attempt < 3 && !Ads().IsRewardVideoLoaded(); ++attempt) {
            size_t before = rewardedEvents().size();
            Ads().LoadRewardVideo();
            stepUntil(*driver_, [&] { return Ads().IsRewardVideoLoaded() || rewardedEvents().size() > before; }, 600);
        }
        ASSERT_TRUE(Ads().IsRewardVideoLoaded());
        Network().settings().outcome = shown;
    }
    // No video is ready, and none is on its way: a fresh load fails.
    void noVideoReady() {
        MainThreadExecutor::instance().ensurePump();  // the network's time runs in the current world
        Network().settings().outcome = AdOutcome::LoadFails;
        for (int attempt = 0; attempt < 3; ++attempt) {
            size_t before = rewardedEvents().size();
            Ads().LoadRewardVideo();
            stepUntil(*driver_, [&] { return rewardedEvents().size() > before; }, 600);
            if (!Ads().IsRewardVideoLoaded() && rewardedEvents().back() == "failed_to_load") return;
        }
        FAIL() << "a rewarded video is still ready";
    }
    // The rewarded video's events in this world, oldest first ("loaded", "closed", ...).
    std::vector<std::string> rewardedEvents() const {
        std::vector<std::string> seen;
        for (const auto& e : driver_->events().ofType("ad"))
            if (e["format"] == "rewarded") seen.push_back(e["event"].get<std::string>());
        return seen;
    }
    // Analytics events in this world whose name holds `part`, oldest first.
    std::vector<std::string> analyticsWith(const std::string& part) const {
        std::vector<std::string> names;
        for (const auto& e : driver_->events().ofType("analytics")) {
            std::string name = e["name"].get<std::string>();
            if (name.find(part) != std::string::npos) names.push_back(name);
        }
        return names;
    }
    // The ad service's rewarded lists that offers use hold what they held before the test began.
    bool handlersBackToBefore() const {
        return Ads().OnRewardVideoAdEarnedReward.size() == rewardHandlers_ &&
               Ads().OnRewardVideoAdClosed.size() == closedHandlers_ &&
               Ads().OnRewardVideoAdShowFailed.size() == showFailedHandlers_;
    }
    // Steps until the shown video has closed (its "closed" event), at most `frames` frames.
    bool untilVideoClosed(int frames = 600) {
        size_t closed = countOf("closed");
        return stepUntil(*driver_, [&] { return countOf("closed") > closed; }, frames);
    }

private:
    size_t countOf(const std::string& event) const {
        size_t n = 0;
        for (const std::string& e : rewardedEvents()) n += e == event;
        return n;
    }

    std::unique_ptr<eng::TestDriver>& driver_;
    AdSettings saved_;
    size_t rewardHandlers_ = 0;
    size_t closedHandlers_ = 0;
    size_t showFailedHandlers_ = 0;
};

}  // namespace game::testing
