// GoogelAdMobManager: requests, ad objects per format and raising the lists on the main thread.
#include "game/ads/googel_ad_mob_manager.h"

#include "engine/scene/world.h"

namespace game {

namespace {

// Turns network events into calls on the manager's callback lists and builds the requests behind
// them. InitAd starts the network and sets isInited later, from an action on the main thread;
// until then the Load methods return without effect. Each ad object gets a sink from sinkFor,
// which posts every event to the executor, where it is recorded and passed to the handler for its
// format. The rewarded handler also clears the flag that keeps a second load from starting.
constexpr const char* kSimulator = "SIMULATOR";

// Without a current world the event goes unrecorded, but its callbacks are still raised.
void recordAd(const char* format, AdEvent event) {
    if (eng::World* world = eng::World::current())
        world->record("ad", {{"event", adEventName(event)}, {"format", format}});
}

}  // namespace

GoogelAdMobManager::GoogelAdMobManager() : GoogelAdMobManager(LocalAdNetwork::instance()) {}

GoogelAdMobManager::GoogelAdMobManager(LocalAdNetwork& adNetwork) : network(adNetwork) {}

void GoogelAdMobManager::InitAd() {
    network.setiOSAppPauseOnBackground(true);
    // A game for young children: every ad is child-directed, rated G, under the age of consent.
    RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = 1;
    configuration.tagForUnderAgeOfConsent = 1;
    configuration.maxAdContentRating = "G";
    configuration.testDeviceIds = {kSimulator, network.settings().testDeviceId};
    network.setRequestConfiguration(configuration);

    MainThreadExecutor& executor = network.executor();
    // The inner action holds a raw this, so it tests the weak token before touching any member.
    // Destruction and posted actions share the main thread, so the answer cannot change halfway
    // through. The executor is captured separately to keep the network thread from reading the
    // manager.
    std::weak_ptr<bool> self = alive;
    network.initialize([&executor, self, this] {  // on the network thread: only posts
        executor.post([self, this] {
            if (self.expired()) return;
            // Set before the list is raised, so a listener can call LoadBanner straight from the
            // callback and pass its isInited check.
            isInited = true;
            if (!OnAdInitCompleted.empty()) OnAdInitCompleted.invoke({});
        });
    });
}

AdRequest GoogelAdMobManager::CreateAdRequest() const {
    AdRequest request;
    request.testDevices = {kSimulator, network.settings().testDeviceId};
    request.tagForChildDirectedTreatment = true;
    request.tagForUnderAgeOfConsent = true;
    request.maxAdContentRating = "G";
    request.keywords = {network.settings().keyword};
    request.extras["color_bg"] = "FFFFFF";
    return request;
}

// ---- banner

void GoogelAdMobManager::LoadBanner() {
    if (!isInited) return;
    // A repeated call replaces the banner and makes a new request, whereas LoadInterstitial keeps
    // an ad that has already arrived.
    UnLoadBanner();
    bannerView = network.createBanner(network.settings().bannerUnitId, sinkFor("banner"));
    bannerView->load(CreateAdRequest());
}

void GoogelAdMobManager::UnLoadBanner() {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
}

void GoogelAdMobManager::ShowBanner() {
    if (bannerView) bannerView->show();
}

// Tests for the object, not for an arrived ad: true from LoadBanner until UnLoadBanner.
bool GoogelAdMobManager::IsBannerLoaded() const { return bannerView != nullptr; }

// ---- interstitial

void GoogelAdMobManager::LoadInterstitial() {
    // An interstitial that is still waiting for its ad does not count as loaded, so calling again
    // drops it and requests anew.
    if (!isInited || IsInterstitialLoaded()) return;
    UnLoadInterstitial();
    interstitialAd = network.createInterstitial(network.settings().interstitialUnitId, sinkFor("interstitial"));
    interstitialAd->load(CreateAdRequest());
}

void GoogelAdMobManager::UnLoadInterstitial() {
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd.reset();
}

void GoogelAdMobManager::ShowInterstitial() {
    // Showing clears the loaded state, so a second call does nothing until another load has
    // filled.
    if (IsInterstitialLoaded()) interstitialAd->show();
}

bool GoogelAdMobManager::IsInterstitialLoaded() const { return interstitialAd && interstitialAd->isLoaded(); }

// ---- rewarded video

void GoogelAdMobManager::LoadRewardVideo() {
    if (!isInited || isRewrdedVideoLoading) return;
    // Blocks further loads until onRewardedEvent sees Loaded, FailedToLoad, Closed or
    // EarnedReward.
    isRewrdedVideoLoading = true;
    rewardedAd = network.createRewarded(network.settings().rewardedUnitId, sinkFor("rewarded"));
    rewardedAd->load(CreateAdRequest());
}

bool GoogelAdMobManager::IsRewardVideoLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }

void GoogelAdMobManager::ShowRewardVideo() {
    if (IsRewardVideoLoaded()) rewardedAd->show();
}

// ---- events

AdEventSink GoogelAdMobManager::sinkFor(const char* format) {
    MainThreadExecutor& executor = network.executor();
    std::weak_ptr<bool> self = alive;
    // The format pointer is kept through both hops without a copy, so callers must pass a string
    // that outlives the events, such as a literal.
    return [&executor, self, this, format](AdEvent event, AdArgs args) {  // on the network thread: only posts
        executor.post([self, this, format, event, args = std::move(args)] {
            if (self.expired()) return;
            recordAd(format, event);
            // The view makes the comparisons below go by text instead of by pointer address. A
            // format other than the two named ones is handled as rewarded.
            std::string_view name = format;
            if (name == "banner") onBannerEvent(event, args);
            else if (name == "interstitial") onInterstitialEvent(event, args);
            else onRewardedEvent(event, args);
        });
    };
}

void GoogelAdMobManager::raise(AdCallback& list, const AdArgs& args) {
    if (!list.empty()) list.invoke(args);
}

void GoogelAdMobManager::onBannerEvent(AdEvent event, const AdArgs& args) {
    switch (event) {
        case AdEvent::Loaded: return raise(OnBannerAdLoad, args);
        case AdEvent::FailedToLoad: return raise(OnBannerAdLoadFailed, args);
        case AdEvent::Opening: return raise(OnBannerAdShow, args);
        case AdEvent::Closed: return raise(OnBannerAdClosed, args);
        case AdEvent::LeavingApplication: return raise(OnBannerAdLeavingApplication, args);
        case AdEvent::Paid: return raise(OnBannerAdPaid, args);
        // Events without a list here, such as EarnedReward, end silently, though recordAd has
        // already noted them.
        default: return;
    }
}

void GoogelAdMobManager::onInterstitialEvent(AdEvent event, const AdArgs& args) {
    switch (event) {
        case AdEvent::Loaded: return raise(OnInterstitialAdLoad, args);
        case AdEvent::FailedToLoad: return raise(OnInterstitialAdLoadFailed, args);
        case AdEvent::Opening: return raise(OnInterstitalAdOpening, args);
        case AdEvent::Closed: return raise(OnInterstitialAdClosed, args);
        case AdEvent::LeavingApplication: return raise(OnInterstitalAdLeavingApplication, args);
        case AdEvent::Paid: return raise(OnInterstitalAdPaid, args);
        default: return;
    }
}

void GoogelAdMobManager::onRewardedEvent(AdEvent event, const AdArgs& args) {
    switch (event) {
        // The flag is cleared before the list is raised. A FailedToLoad listener that calls
        // LoadRewardVideo at once therefore gets a new request; in the opposite order its call
        // would return early.
        case AdEvent::Loaded: isRewrdedVideoLoading = false; return raise(OnRewardVideoAdLoaded, args);
        case AdEvent::FailedToLoad: isRewrdedVideoLoading = false; return raise(OnRewardVideoAdLoadFailed, args);
        case AdEvent::Opening: return raise(OnRewardVideoAdShow, args);
        case AdEvent::FailedToShow: return raise(OnRewardVideoAdShowFailed, args);
        case AdEvent::Closed: isRewrdedVideoLoading = false; return raise(OnRewardVideoAdClosed, args);
        case AdEvent::EarnedReward: isRewrdedVideoLoading = false; return raise(OnRewardVideoAdEarnedReward, args);
        default: return;
    }
}

}  // namespace game
