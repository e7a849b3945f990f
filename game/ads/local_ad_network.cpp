// LocalAdNetwork: filling requests after the latency and reporting events from its thread.
#include "game/ads/local_ad_network.h"

#include "game/ads/rewarded_video_card.h"

namespace game {

// Plays the part of an ad network: a request is decided at once on the main thread, but its result
// is reported later from the network thread. The loaded flag changes only on the main thread, and
// showing an interstitial or rewarded ad uses it up, so each further show needs another load. Ads
// keep a reference to their network, which must therefore outlive them.
const char* adEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::FailedToLoad: return "failed_to_load";
        case AdEvent::Opening: return "opening";
        case AdEvent::FailedToShow: return "failed_to_show";
        case AdEvent::Closed: return "closed";
        case AdEvent::EarnedReward: return "earned_reward";
        case AdEvent::LeavingApplication: return "leaving_application";
        case AdEvent::Paid: return "paid";
    }
    return "unknown";
}

LocalAd::LocalAd(LocalAdNetwork& network, std::string format, std::string unitId, AdEventSink sink)
    : network_(network), format_(std::move(format)), unitId_(std::move(unitId)), sink_(std::move(sink)) {}

void LocalAd::load(const AdRequest& request) {
    if (network_.takeRequest(request)) {
        // The loaded state changes on the main thread, just before the event is handed on.
        std::weak_ptr<LocalAd> self = weak_from_this();
        // Everything the delayed task needs is taken here, so the network thread reads no member
        // of the ad. The weak pointer does not keep a discarded ad alive through the latency.
        MainThreadExecutor& executor = network_.executor();
        AdEventSink sink = sink_;
        nlohmann::json sender = {{"format", format_}, {"unit", unitId_}};
        network_.thread().after(network_.settings().latencySeconds, [self, &executor, sink, sender] {
            // Posted before the sink is called, so the flag's change is queued ahead of whatever
            // the sink posts to the same executor.
            executor.post([self] {
                if (auto ad = self.lock()) ad->markLoaded(true);
            });
            if (sink) sink(AdEvent::Loaded, {sender, nlohmann::json::object()});
        });
        return;
    }
    report(AdEvent::FailedToLoad, {{"code", 3}, {"message", "No fill"}}, network_.settings().latencySeconds);
}

// The task holds copies and no pointer to the ad, so an event is still delivered after the ad has
// been destroyed.
void LocalAd::report(AdEvent event, nlohmann::json data, double delaySeconds) {
    if (!sink_) return;
    AdEventSink sink = sink_;  // copied here, on the main thread
    nlohmann::json sender = {{"format", format_}, {"unit", unitId_}};
    network_.thread().after(delaySeconds, [sink, event, sender, data] { sink(event, {sender, data}); });
}

void LocalInterstitialAd::show() {
    if (!isLoaded()) return;
    markLoaded(false);
    report(AdEvent::Opening, nlohmann::json::object());
    report(AdEvent::Closed, nlohmann::json::object());
}

void LocalRewardedAd::show() {
    if (!isLoaded()) return;
    // Cleared before the outcome is looked at, so a show that fails uses up the ad as well.
    markLoaded(false);
    if (network_.settings().outcome == AdOutcome::ShowFails) {
        report(AdEvent::FailedToShow, {{"code", 1}, {"message", "The ad could not be shown"}});
        return;
    }
    report(AdEvent::Opening, nlohmann::json::object());
    // shared_from_this needs an ad owned by a shared_ptr, which createRewarded provides.
    auto self = std::static_pointer_cast<LocalRewardedAd>(shared_from_this());
    RewardedVideoCard::open(self, network_.settings().videoSeconds, network_.settings().outcome);
}

void LocalRewardedAd::finish(bool watched) {
    // The reward is queued ahead of the close, the order AdManager promises to its listeners.
    if (watched) report(AdEvent::EarnedReward, {{"type", "reward"}, {"amount", 1}});
    report(AdEvent::Closed, nlohmann::json::object());
}

// The draw is seeded from the member, since the parameter has been moved from; this relies on
// settings_ being declared before fillDraw_.
LocalAdNetwork::LocalAdNetwork(AdSettings settings, MainThreadExecutor& executor)
    : settings_(std::move(settings)), executor_(executor), fillDraw_(settings_.seed) {}

LocalAdNetwork& LocalAdNetwork::instance() {
    static LocalAdNetwork network(loadAdSettings());
    return network;
}

void LocalAdNetwork::initialize(std::function<void()> onComplete) {
    executor_.ensurePump();
    thread_.after(settings_.latencySeconds, std::move(onComplete));
}

std::shared_ptr<LocalBannerView> LocalAdNetwork::createBanner(const std::string& unitId, AdEventSink sink) {
    executor_.ensurePump();
    return std::make_shared<LocalBannerView>(*this, "banner", unitId, std::move(sink));
}

std::shared_ptr<LocalInterstitialAd> LocalAdNetwork::createInterstitial(const std::string& unitId, AdEventSink sink) {
    executor_.ensurePump();
    return std::make_shared<LocalInterstitialAd>(*this, "interstitial", unitId, std::move(sink));
}

std::shared_ptr<LocalRewardedAd> LocalAdNetwork::createRewarded(const std::string& unitId, AdEventSink sink) {
    executor_.ensurePump();
    return std::make_shared<LocalRewardedAd>(*this, "rewarded", unitId, std::move(sink));
}

bool LocalAdNetwork::takeRequest(const AdRequest& request) {
    // Recorded before the decision, so refused requests appear in requests() too.
    requests_.push_back(request);
    if (settings_.outcome == AdOutcome::LoadFails) return false;
    if (settings_.fillRate >= 1) return true;
    // The draw lies in [0, 1): at a rate of 0.25, a draw of 0.2 fills and 0.25 does not, and a
    // rate of 0 never fills. A rate of 1 returns earlier without using up a draw.
    return std::uniform_real_distribution<double>(0, 1)(fillDraw_) < settings_.fillRate;
}

}  // namespace game
