// AdSettings: how the local ad network behaves and the ad account values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// What a rewarded video does: runs to the end, is closed halfway, no ad ever loads, or a loaded
// one fails to show (no card, no close: only the failed-to-show event).
enum class AdOutcome { Watched, Closed, LoadFails, ShowFails };

// Read from assets/Settings/ads.json; each field keeps its default when absent.
struct AdSettings {
    double fillRate = 1.0;         // share of requests that load (0..1)
    double latencySeconds = 0.5;   // game seconds from a request (or a show) to its network events
    AdOutcome outcome = AdOutcome::Watched;
    double videoSeconds = 5.0;     // length of a rewarded video's countdown
    uint64_t seed = 1;             // seeds the fill draw when fillRate < 1
    bool analyticsCheckFails = false;  // the analytics dependency check reports a failure
    double analyticsCheckSeconds = 0.1;
    std::string testDeviceId = "0123456789ABCDEF0123456789ABCDEF";
    std::string keyword = "game";
    std::string bannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    std::string interstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
    std::string rewardedUnitId = "ca-app-pub-3940256099942544/5224354917";
};

// The settings in Settings/ads (defaults for a missing file or field; bad values are logged).
AdSettings loadAdSettings();

// Applies run-time overrides "key=value,key=value" to `settings`. Keys: fill
// (0..1), latency (seconds), outcome (watched | closed | fail | showfail), video (seconds),
// seed (integer), analytics (ok | fail). A bad pair is logged and skipped.
void applyAdFlags(AdSettings& settings, std::string_view flags);

// The same, on the process-wide local ad network (the game binary's --ads flag).
void applyAdFlags(std::string_view flags);

}  // namespace game
