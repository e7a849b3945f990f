// AdManager: the game's one door to advertisements, with a do-nothing default service.
#pragma once

#include "game/ads/ad_callback.h"
#include "game/core/singleton.h"

namespace game {

class GoogelAdMobManager;

// Names every ad format with load / unload / show / is-loaded operations and
// the event lists panels subscribe to. This base shows no ads: operations do
// nothing and every is-loaded query is false. The one instance of the process
// is the GoogelAdMobManager reached through Singleton<GoogelAdMobManager>.
// Main thread only; every list is raised on the main thread.
class AdManager : public Singleton<GoogelAdMobManager> {
public:
    virtual ~AdManager() = default;

    // Which formats this build uses (fixed at build time).
    static constexpr const char* AppId_Android = "";
    static constexpr const char* AppId_iOS = "";
    static constexpr bool ISTEST = false;
    static constexpr bool IS_SHOW_SPLASH = false;
    static constexpr bool IS_SHOW_BANNER = false;
    static constexpr bool IS_SHOW_INTERSTITIAL = true;
    static constexpr bool IS_SHOW_FULLSCREENVIDEO = false;
    static constexpr bool IS_SHOW_REWARDVIDEO = true;

    // Start-up: raised with no arguments once the ad network has initialised.
    AdCallback OnAdInitCompleted;
    // Splash (never raised in this game).
    AdCallback OnSplashAdLoad, OnSplashAdLoadFailed, OnSplashAdShow, OnSplashAdShowFailed, OnSplashAdSkip,
        OnSplashAdTimeOver, OnSplashAdClicked, OnSplashAdClose;
    // Banner: (sender, event data).
    AdCallback OnBannerAdLoad, OnBannerAdLoadFailed, OnBannerAdShow, OnBannerAdShowFailed, OnBannerAdClicked,
        OnBannerAdClosed;
    // Interstitial: (sender, event data); opening goes to the binding's own list.
    AdCallback OnInterstitialAdLoad, OnInterstitialAdLoadFailed, OnInterstitialAdShow, OnInterstitialAdShowFailed,
        OnInterstitialAdClicked, OnInterstitialAdClosed;
    // Full-screen video (never raised in this game).
    AdCallback OnFullScreenVideoAdLoaded, OnFullScreenVideoAdLoadFailed, OnFullScreenVideoAdShow,
        OnFullScreenVideoAdShowFailed, OnFullScreenVideoAdSkipped, OnFullScreenVideoAdClosed;
    // Rewarded video: (sender, event data); earned reward comes before closed.
    AdCallback OnRewardVideoAdLoaded, OnRewardVideoAdLoadFailed, OnRewardVideoAdShow, OnRewardVideoAdShowFailed,
        OnRewardVideoAdClick, OnRewardVideoAdClosed, OnRewardVideoAdEarnedReward;

    // Starts the ad network once.
    virtual void InitAd() {}
    virtual void LoadShowSplash() {}
    virtual void LoadBanner() {}
    virtual void UnLoadBanner() {}
    virtual void ShowBanner() {}
    virtual bool IsBannerLoaded() const { return false; }
    virtual void LoadInterstitial() {}
    virtual void UnLoadInterstitial() {}
    virtual void ShowInterstitial() {}
    virtual bool IsInterstitialLoaded() const { return false; }
    virtual void LoadFullScreenVideo() {}
    virtual void UnLoadFullScreenVideo() {}
    virtual bool IsFullScreenVideoLoaded() const { return false; }
    virtual void ShowFullScreenVideo() {}
    // Asks for a rewarded video; its outcome arrives later on the lists above.
    virtual void LoadRewardVideo() {}
    virtual void UnLoadRewardVideo() {}
    // True while a rewarded video is ready to show (false again once shown).
    virtual bool IsRewardVideoLoaded() const { return false; }
    // Shows the ready rewarded video; nothing when none is ready.
    virtual void ShowRewardVideo() {}
};

}  // namespace game
