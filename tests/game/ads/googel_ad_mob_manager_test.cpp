// GoogelAdMobManager over the local ad network: initialisation, requests and the rewarded-video offer.
#include "game/ads/googel_ad_mob_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/resources/resource_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/ads/rewarded_video_card.h"
#include "tests/game/ads/ad_test_support.h"

namespace game {
namespace {

using game::testing::stepUntil;

// An offering panel as the game's panels carry it out: reward and clean-up handlers.
struct OfferPanel : eng::Component {
    ENG_COMPONENT(OfferPanel)
    GoogelAdMobManager* ads = nullptr;
    // Entry i of heard and entry i of threads come from the same call, because hear() appends to
    // both.
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;

    // Without a loaded video this only requests one and adds no handlers, so a failed load leaves
    // nothing to clean up. With one, both handlers go in before ShowRewardVideo, so nothing raised
    // by the show can come too early for them.
    void offer() {
        if (!ads->IsRewardVideoLoaded()) return ads->LoadRewardVideo();
        ads->OnRewardVideoAdEarnedReward.add(*this, &OfferPanel::onReward);
        ads->OnRewardVideoAdClosed.add(*this, &OfferPanel::onClosed);
        ads->ShowRewardVideo();
    }
    void onReward(const AdArgs&) { hear("reward"); }
    // Removes the reward handler too, even if it never ran: a video closed early would otherwise
    // leave it in the list, and the next offer would add it a second time and grant two rewards
    // for one video. Both removals happen while the closed list is being raised.
    void onClosed(const AdArgs&) {
        hear("closed");
        ads->OnRewardVideoAdEarnedReward.remove(*this, &OfferPanel::onReward);
        ads->OnRewardVideoAdClosed.remove(*this, &OfferPanel::onClosed);
    }
    void onLoaded(const AdArgs&) { hear("loaded"); }
    void onLoadFailed(const AdArgs&) { hear("load failed"); }
    void onShow(const AdArgs&) { hear("show"); }
    // Folds the emptiness of the arguments into the logged name, so a test can check it by
    // comparing strings.
    void onInit(const AdArgs& args) { hear(args.empty() ? "init" : "init with args"); }
    void hear(const char* what) {
        heard.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
};

// Zero latency does not make loading immediate: results still arrive in a later frame, so tests
// wait with stepUntil. The one-second video is the length that waits such as advance(2) must
// exceed.
AdSettings quickSettings(AdOutcome outcome) {
    AdSettings settings;
    settings.latencySeconds = 0;
    settings.videoSeconds = 1;
    settings.outcome = outcome;
    return settings;
}

class AdMobTest : public ::testing::Test {
protected:
    // The default outcome lets gtest construct the fixture without arguments; derived fixtures
    // pass another one. The ads manager is built from the network, so network must stay declared
    // before it.
    explicit AdMobTest(AdOutcome outcome = AdOutcome::Watched) : network(quickSettings(outcome)), ads(network) {
        eng::ResourceStore::instance().setRoot(ASSETS_DIR);
        panel = driver.world().createNode("Panel")->addComponent<OfferPanel>();
        panel->ads = &ads;
    }
    // A failed ASSERT_TRUE returns from this helper only; the test body that called it carries on.
    void initAds() {
        ads.InitAd();
        ASSERT_TRUE(stepUntil(driver, [&] { return ads.isInited; }));
    }
    // Needs initAds() first, since requests before initialisation are ignored. With an outcome
    // whose loads fail it would step up to the frame limit and then fail.
    void loadVideo() {
        ads.LoadRewardVideo();
        ASSERT_TRUE(stepUntil(driver, [&] { return ads.IsRewardVideoLoaded(); }));
    }
    // Looks the card up afresh on each call, so the result is null once the card has gone rather
    // than a stale pointer.
    eng::Node* card() { return driver.world().findByName(RewardedVideoCard::kNodeName); }
    bool heardClosed() const {
        return !panel->heard.empty() && panel->heard.back() == "closed";
    }

    // The network outlives the world, whose cards still report to it when they go.
    LocalAdNetwork network;
    // Members are destroyed in reverse order: the driver with its world first, then this manager,
    // then the network it was built from.
    GoogelAdMobManager ads;
    eng::TestDriver driver;
    // Belongs to its node in the driver's world. After that node is destroyed and a frame has run,
    // neither this pointer nor heardClosed() may be used.
    OfferPanel* panel = nullptr;
};

TEST_F(AdMobTest, InitCompletesOnTheMainThreadWithAnEmptyArray) {
    ads.OnAdInitCompleted.add(*panel, &OfferPanel::onInit);
    ads.InitAd();
    EXPECT_FALSE(ads.isInited);  // completion comes later, through the executor
    ASSERT_TRUE(stepUntil(driver, [&] { return ads.isInited; }));
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"init"}));
    // Uses at(0) so that an empty list throws instead of being read out of bounds.
    EXPECT_EQ(panel->threads.at(0), std::this_thread::get_id());
    EXPECT_TRUE(network.iOSAppPauseOnBackground());
}

TEST_F(AdMobTest, RequestsBeforeInitDoNothing) {
    ads.OnRewardVideoAdLoadFailed.add(*panel, &OfferPanel::onLoadFailed);
    ads.LoadRewardVideo();
    ads.LoadBanner();
    ads.LoadInterstitial();
    // Gives a wrongly sent request several frames to report back before the checks that nothing
    // happened.
    driver.step(10);
    EXPECT_TRUE(network.requests().empty());
    EXPECT_TRUE(panel->heard.empty());
    EXPECT_FALSE(ads.IsBannerLoaded());
    // Once initialised, the same three calls do request.
    initAds();
    ads.LoadRewardVideo();
    ads.LoadBanner();
    ads.LoadInterstitial();
    EXPECT_EQ(network.requests().size(), 3u);
}

TEST_F(AdMobTest, ConfigurationAndEveryRequestAreChildDirected) {
    initAds();
    const RequestConfiguration& configuration = network.requestConfiguration();
    EXPECT_EQ(configuration.tagForChildDirectedTreatment, 1);
    EXPECT_EQ(configuration.tagForUnderAgeOfConsent, 1);
    EXPECT_EQ(configuration.maxAdContentRating, "G");
    EXPECT_EQ(configuration.testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));

    ads.LoadBanner();
    ads.LoadInterstitial();
    ads.LoadRewardVideo();
    // Fatal on a wrong count, so the loop below cannot pass by running over an empty list.
    ASSERT_EQ(network.requests().size(), 3u);
    for (const AdRequest& request : network.requests()) {
        EXPECT_TRUE(request.tagForChildDirectedTreatment);
        EXPECT_TRUE(request.tagForUnderAgeOfConsent);
        EXPECT_EQ(request.maxAdContentRating, "G");
        EXPECT_EQ(request.testDevices, configuration.testDeviceIds);
        EXPECT_EQ(request.keywords, (std::vector<std::string>{network.settings().keyword}));
        EXPECT_EQ(request.extras.at("color_bg"), "FFFFFF");
    }
}

TEST_F(AdMobTest, TwoLoadsInOneFrameMakeOneRequest) {
    initAds();
    ads.LoadRewardVideo();
    // No frame runs between the two calls, so the first load is still pending and the second is
    // dropped.
    ads.LoadRewardVideo();
    EXPECT_EQ(network.requests().size(), 1u);
}

TEST_F(AdMobTest, LoadingAgainDiscardsTheLoadedVideoUntilTheNewOneArrives) {
    initAds();
    loadVideo();
    ads.LoadRewardVideo();
    EXPECT_FALSE(ads.IsRewardVideoLoaded());
    EXPECT_TRUE(stepUntil(driver, [&] { return ads.IsRewardVideoLoaded(); }));
    EXPECT_EQ(network.requests().size(), 2u);
}

TEST_F(AdMobTest, BannerCountsAsLoadedFromItsRequestUntilUnloaded) {
    initAds();
    ads.LoadBanner();
    EXPECT_TRUE(ads.IsBannerLoaded());
    ads.UnLoadBanner();
    EXPECT_FALSE(ads.IsBannerLoaded());
}

TEST_F(AdMobTest, InterstitialLoadsShowsOnceAndReportsOpeningAndClosed) {
    initAds();
    ads.LoadInterstitial();
    ASSERT_TRUE(stepUntil(driver, [&] { return ads.IsInterstitialLoaded(); }));
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    // The count includes the loaded event from before the show, so three means opening and closed
    // have arrived as well.
    ASSERT_TRUE(stepUntil(driver, [&] { return driver.events().ofType("ad").size() >= 3; }));
    std::vector<std::string> seen;
    for (const auto& e : driver.events().ofType("ad")) seen.push_back(e["format"].get<std::string>() + " " + e["event"].get<std::string>());
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial loaded", "interstitial opening", "interstitial closed"}));
}

TEST_F(AdMobTest, WatchedVideoEarnsTheRewardBeforeClosedAllOnTheMainThread) {
    initAds();
    // Added before loadVideo(), because the loaded event is raised while that helper is stepping.
    ads.OnRewardVideoAdLoaded.add(*panel, &OfferPanel::onLoaded);
    ads.OnRewardVideoAdShow.add(*panel, &OfferPanel::onShow);
    loadVideo();
    panel->offer();
    EXPECT_FALSE(ads.IsRewardVideoLoaded());  // each video is shown once
    ASSERT_NE(card(), nullptr);
    ASSERT_TRUE(stepUntil(driver, [&] { return heardClosed(); }));
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"loaded", "show", "reward", "closed"}));
    for (std::thread::id id : panel->threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(card(), nullptr);
    // Both lists are empty because onClosed took its own two handlers out; a second offer
    // therefore starts from a clean state.
    EXPECT_TRUE(ads.OnRewardVideoAdClosed.empty());
    EXPECT_TRUE(ads.OnRewardVideoAdEarnedReward.empty());
}

TEST_F(AdMobTest, TappingTheCloseButtonRaisesOnlyClosed) {
    initAds();
    loadVideo();
    panel->offer();
    driver.step();
    ASSERT_TRUE(driver.tap(RewardedVideoCard::kCloseButtonName));
    ASSERT_TRUE(stepUntil(driver, [&] { return heardClosed(); }));
    // Two seconds against a one-second video: a reward or a second closed event still due would
    // show up in the log by then.
    driver.advance(2);  // past the video's end: nothing more comes
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(card(), nullptr);
}

TEST_F(AdMobTest, CardTakesEveryTapAboveTheGame) {
    int gameTaps = 0;
    eng::Node* under = driver.world().createNode("UnderButton");
    under->addComponent<eng::Canvas>();
    eng::Node* button = driver.world().createNode("GameButton", under);
    button->addComponent<eng::RectSize>()->size = {2000, 1200};
    button->addComponent<eng::Image>();
    button->addComponent<eng::Button>()->addAction([&] { ++gameTaps; });
    initAds();
    loadVideo();
    panel->offer();
    driver.step();
    driver.tapAt({200, 200});
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(AdMobTest, HandlerOfADestroyedPanelIsNeverCalled) {
    initAds();
    loadVideo();
    // A second listener acts as witness: the destroyed panel can record nothing, so this one shows
    // that closed was really raised.
    auto* other = driver.world().createNode("Other")->addComponent<OfferPanel>();
    other->ads = &ads;
    ads.OnRewardVideoAdClosed.add(*other, &OfferPanel::onClosed);
    panel->offer();
    panel->node().destroy();
    ASSERT_TRUE(stepUntil(driver, [&] { return !other->heard.empty(); }));
    EXPECT_EQ(other->heard, (std::vector<std::string>{"closed"}));
    // The other panel's onClosed removes only its own handlers, so it cannot have emptied this
    // list.
    EXPECT_TRUE(ads.OnRewardVideoAdEarnedReward.empty());  // the gone panel's reward handler was dropped
}

TEST_F(AdMobTest, AdEventsGoToTheEventStream) {
    initAds();
    loadVideo();
    auto ads_events = driver.events().ofType("ad");
    // Exactly one event: neither initialisation nor the request itself adds an entry of type "ad".
    ASSERT_EQ(ads_events.size(), 1u);
    EXPECT_EQ(ads_events[0]["event"], "loaded");
    EXPECT_EQ(ads_events[0]["format"], "rewarded");
}

class AdMobClosedTest : public AdMobTest {
protected:
    AdMobClosedTest() : AdMobTest(AdOutcome::Closed) {}
};

TEST_F(AdMobClosedTest, VideoClosedHalfwayGrantsNothing) {
    initAds();
    loadVideo();
    panel->offer();
    ASSERT_TRUE(stepUntil(driver, [&] { return heardClosed(); }));
    // The offer did register onReward, so its absence from the log means the reward was never
    // raised.
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"closed"}));
}

class AdMobNoFillTest : public AdMobTest {
protected:
    AdMobNoFillTest() : AdMobTest(AdOutcome::LoadFails) {}
};

TEST_F(AdMobNoFillTest, OfferWithoutAVideoAsksForOneAndGrantsNothing) {
    initAds();
    ads.OnRewardVideoAdLoadFailed.add(*panel, &OfferPanel::onLoadFailed);
    // This path adds no offer handlers, so the log can hold only the load failure registered
    // above.
    panel->offer();  // nothing loaded: asks for one
    ASSERT_TRUE(stepUntil(driver, [&] { return !panel->heard.empty(); }));
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"load failed"}));
    EXPECT_FALSE(ads.IsRewardVideoLoaded());
    panel->offer();  // the failed load cleared the flag: a new request goes out
    // One request from each offer; were the first still counted as pending, the second would be
    // dropped and the total would stay at 1.
    EXPECT_EQ(network.requests().size(), 2u);
    EXPECT_EQ(card(), nullptr);
}

}  // namespace
}  // namespace game
