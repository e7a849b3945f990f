// The shared rewarded-video offer.
#include "game/ads/rewarded_offer.h"

#include <utility>

#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/core/singleton.h"
#include "game/core/grownup_settings.h"

namespace game {

namespace {
GoogelAdMobManager& ads() { return Singleton<GoogelAdMobManager>::Instance(); }
}  // namespace

RewardedOffer::Answer RewardedOffer::Request(const std::string& startEvent, std::function<void()> onReward,
                                             std::function<void()> onNoReward) {
    if (attached_) return Answer::Showing;
    if (!grownups::OffersOn()) return Answer::NotLoaded;  // offers off: no video, nothing granted
    Singleton<FirebaseAnalyticsManager>::Instance().LogEvent(startEvent);
    GoogelAdMobManager& facade = ads();
    if (!facade.IsRewardVideoLoaded()) {
        facade.LoadRewardVideo();
        return Answer::NotLoaded;
    }
    onReward_ = std::move(onReward);
    onNoReward_ = std::move(onNoReward);
    rewarded_ = false;
    Attach();
    facade.ShowRewardVideo();
    return Answer::Showing;
}

void RewardedOffer::Attach() {
    ads().OnRewardVideoAdEarnedReward.add(*this, &RewardedOffer::OnRewardEarned);
    ads().OnRewardVideoAdClosed.add(*this, &RewardedOffer::OnVideoClosed);
    ads().OnRewardVideoAdShowFailed.add(*this, &RewardedOffer::OnShowFailed);
    attached_ = true;
}

void RewardedOffer::Detach() {
    if (!attached_) return;
    ads().OnRewardVideoAdEarnedReward.remove(*this, &RewardedOffer::OnRewardEarned);
    ads().OnRewardVideoAdClosed.remove(*this, &RewardedOffer::OnVideoClosed);
    ads().OnRewardVideoAdShowFailed.remove(*this, &RewardedOffer::OnShowFailed);
    attached_ = false;
}

// A callback may close its panel: the handlers are copied out first, so nothing runs on a freed one.
void RewardedOffer::OnRewardEarned(const AdArgs&) {
    rewarded_ = true;
    if (std::function<void()> grant = std::exchange(onReward_, {})) grant();
}

// The next video is asked for at once, so the next offer's first tap finds one ready.
void RewardedOffer::OnVideoClosed(const AdArgs&) {
    Detach();
    ads().LoadRewardVideo();
    std::function<void()> gaveNothing = std::exchange(onNoReward_, {});
    onReward_ = {};
    if (!rewarded_ && gaveNothing) gaveNothing();
}

// A video that failed to show never closes: it ends here, as one closed without its reward.
void RewardedOffer::OnShowFailed(const AdArgs& args) { OnVideoClosed(args); }

}  // namespace game
