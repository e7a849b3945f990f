// LocalAdNetwork: a stand-in ads network with banner, interstitial and rewarded-video objects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/ads/ad_callback.h"
#include "game/ads/ad_settings.h"
#include "game/ads/main_thread_executor.h"
#include "game/ads/network_thread.h"

namespace game {

// The events an ad object reports.
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Closed, EarnedReward, LeavingApplication, Paid };
// "loaded", "failed_to_load", "opening", "failed_to_show", "closed", "earned_reward", ...
const char* adEventName(AdEvent event);

// Receives an ad object's events ON THE NETWORK THREAD with (sender, data):
// it must only hand them on, e.g. through MainThreadExecutor::post.
using AdEventSink = std::function<void(AdEvent, AdArgs)>;

// The tag values of a request configuration (-1 leaves a tag unspecified).
inline constexpr int kTagUnspecified = -1;

// Installed once, before initialisation; applies to every request.
struct RequestConfiguration {
    int tagForChildDirectedTreatment = kTagUnspecified;
    int tagForUnderAgeOfConsent = kTagUnspecified;
    std::string maxAdContentRating;  // "G", "PG", "T", "MA" or empty
    std::vector<std::string> testDeviceIds;
};

// One ad request.
struct AdRequest {
    std::vector<std::string> testDevices;
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
    std::string maxAdContentRating;
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

class LocalAdNetwork;

// What every ad object shares: its unit, its sink and whether its ad has arrived.
// Main thread only, apart from the sink, which the network thread calls.
class LocalAd : public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(LocalAdNetwork& network, std::string format, std::string unitId, AdEventSink sink);
    virtual ~LocalAd() = default;

    // Asks the network for an ad; Loaded or FailedToLoad follows from the network thread.
    void load(const AdRequest& request);
    // The ad has arrived and has not been shown yet.
    bool isLoaded() const { return loaded_; }
    const std::string& unitId() const { return unitId_; }
    const std::string& format() const { return format_; }

protected:
    friend class LocalAdNetwork;
    friend class RewardedVideoCard;
    // Reports `event` from the network thread after `delaySeconds`.
    void report(AdEvent event, nlohmann::json data, double delaySeconds = 0);
    void markLoaded(bool loaded) { loaded_ = loaded; }

    LocalAdNetwork& network_;
    std::string format_;
    std::string unitId_;
    AdEventSink sink_;  // set once, never changed: safe to copy to the network thread
    bool loaded_ = false;
};

// A banner: shown at once when loaded; destroy() ends it.
class LocalBannerView final : public LocalAd {
public:
    using LocalAd::LocalAd;
    void show() { shown_ = true; }
    void destroy() { shown_ = false; markLoaded(false); }
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

// An interstitial: show() reports opening, then closed.
class LocalInterstitialAd final : public LocalAd {
public:
    using LocalAd::LocalAd;
    void show();
    void destroy() { markLoaded(false); }
};

// A rewarded video: show() puts a full-screen card with a countdown over the
// game; watching to the end reports EarnedReward then Closed, closing early only Closed. With the
// outcome ShowFails it reports FailedToShow only, and no card shows.
class LocalRewardedAd final : public LocalAd {
public:
    using LocalAd::LocalAd;
    void show();
    // The card ended; `watched` says whether the countdown ran out (main thread).
    void finish(bool watched);
};

// The network: settings, request configuration, initialisation and its thread.
// One per process in the game (instance()); tests make their own.
class LocalAdNetwork {
public:
    explicit LocalAdNetwork(AdSettings settings, MainThreadExecutor& executor = MainThreadExecutor::instance());
    // The process-wide network with the settings of Settings/ads.
    static LocalAdNetwork& instance();

    AdSettings& settings() { return settings_; }
    MainThreadExecutor& executor() { return executor_; }
    NetworkThread& thread() { return thread_; }

    void setiOSAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
    bool iOSAppPauseOnBackground() const { return pauseOnBackground_; }
    void setRequestConfiguration(RequestConfiguration configuration) { configuration_ = std::move(configuration); }
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    // Starts the network; `onComplete` runs ON THE NETWORK THREAD after the latency.
    void initialize(std::function<void()> onComplete);

    std::shared_ptr<LocalBannerView> createBanner(const std::string& unitId, AdEventSink sink);
    std::shared_ptr<LocalInterstitialAd> createInterstitial(const std::string& unitId, AdEventSink sink);
    std::shared_ptr<LocalRewardedAd> createRewarded(const std::string& unitId, AdEventSink sink);

    // Notes `request` and decides whether it fills (main thread): outcome and fill rate.
    bool takeRequest(const AdRequest& request);
    // Every request made so far, oldest first.
    const std::vector<AdRequest>& requests() const { return requests_; }

private:
    AdSettings settings_;
    MainThreadExecutor& executor_;
    RequestConfiguration configuration_;
    bool pauseOnBackground_ = false;
    std::mt19937_64 fillDraw_;
    std::vector<AdRequest> requests_;
    NetworkThread thread_;  // last: stops first
};

}  // namespace game
