// GoogelAdMobManager: the ad service of the game, bound to the local ad network.
#pragma once

#include <memory>

#include "game/ads/ad_manager.h"
#include "game/ads/local_ad_network.h"

namespace game {

// The concrete facade: initialises the network once, builds every request the
// same way (child-directed), keeps at most one ad object per format and raises
// the matching list, on the main thread, for each network event.
// Reach it as Singleton<GoogelAdMobManager>::Instance(). Main thread only.
class GoogelAdMobManager : public AdManager {
public:
    // Uses the process-wide local ad network.
    GoogelAdMobManager();
    // Uses `network` (tests); it must outlive this object.
    explicit GoogelAdMobManager(LocalAdNetwork& network);

    // The network has finished initialising; no load is made before.
    bool isInited = false;

    // Extra lists of the banner and the interstitial.
    AdCallback OnBannerAdLeavingApplication, OnBannerAdPaid;
    AdCallback OnInterstitalAdLeavingApplication, OnInterstitalAdOpening, OnInterstitalAdPaid;

    void InitAd() override;
    void LoadBanner() override;
    void UnLoadBanner() override;
    void ShowBanner() override;
    bool IsBannerLoaded() const override;
    void LoadInterstitial() override;
    void UnLoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;
    void LoadRewardVideo() override;
    bool IsRewardVideoLoaded() const override;
    void ShowRewardVideo() override;

    // A fresh request: test devices, child-directed tags, keyword and "color_bg".
    AdRequest CreateAdRequest() const;

private:
    static void raise(AdCallback& list, const AdArgs& args);
    AdEventSink sinkFor(const char* format);
    void onBannerEvent(AdEvent event, const AdArgs& args);
    void onInterstitialEvent(AdEvent event, const AdArgs& args);
    void onRewardedEvent(AdEvent event, const AdArgs& args);

    LocalAdNetwork& network;
    bool isRewrdedVideoLoading = false;
    std::shared_ptr<LocalBannerView> bannerView;
    std::shared_ptr<LocalInterstitialAd> interstitialAd;
    std::shared_ptr<LocalRewardedAd> rewardedAd;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // posted events check it
};

}  // namespace game
