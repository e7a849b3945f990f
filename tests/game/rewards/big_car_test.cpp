// The big cart offer over the local ad network: the opening animation and the five seconds without
// a close button, a watched video, no video ready, a video closed early and an offer gone mid-video.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/ads/local_ad_network.h"
#include "game/ads/main_thread_executor.h"
#include "game/core/singleton.h"
#include "game/core/tool_bool.h"
#include "game/rewards/choose_big_car_panel.h"
#include "tests/game/ads/ad_test_support.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

using game::testing::stepUntil;

// Seconds in one frame at 60 a second; the opening test takes two of these off a wait to land just
// short of the close button's five seconds.
constexpr float kFrame = 1.0f / 60.0f;

using game::testing::Ads;
using game::testing::Network;

// The shop floor as the offer sees it: the hub, the list bar, the shopper's yellow cart and the
// panel holder under the canvas, with the process-wide ad and analytics services ready.
class BigCarTest : public CoreTest {
protected:
    // The order matters: the video support starts after the base fixture is up, and the handler
    // counts are taken last, so they include whatever the start attached. A fatal failure in that
    // start leaves this method early, and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(videos.start());

        // These flags are static and would outlive a single test in the same process, so they are
        // reset here and again in TearDown.
        ToolBool::ResetOnSceneLoad();
        model = makeHub()->getComponent<Model>();
        model->chooseCar = 1;
        model->needToBuy = {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::ToysPanel, 1, {}, false}};
        eng::Node* canvas = world().createNode("Canvas");
        canvas->addComponent<eng::Canvas>();
        bar = eng::instantiate(world(), "UI/DrrectionUI", canvas);
        car = world().createNode("yellowCar", canvas);
        car->setTag("Car");
        car->addComponent<eng::Image>()->sprite = eng::ResourceStore::instance().sprite("Sprites/AD/yellownei");
        car->getComponent<eng::Image>()->setNativeSize();
        eng::Node* outside = world().createNode("wai", car);
        outside->addComponent<eng::Image>()->sprite = eng::ResourceStore::instance().sprite("Sprites/AD/yellowwai");
        outside->getComponent<eng::Image>()->setNativeSize();
        holder = world().createNode("panelHolder", canvas);
        // Baselines for the watched-video test, which expects exactly one more handler of each
        // kind once the watch button is tapped.
        rewardHandlers = Ads().OnRewardVideoAdEarnedReward.size();
        closedHandlers = Ads().OnRewardVideoAdClosed.size();
    }
    void TearDown() override {
        // Undoes SetUp in reverse, with the base fixture last.
        videos.stop();
        ToolBool::ResetOnSceneLoad();
        CoreTest::TearDown();
    }

    // Creates the offer; its first frame has not run yet.
    ChooseBigCarPanel* Create() {
        // Checks with EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value. A missing template or component yields null, which callers must assert
        // on before touching the panel.
        eng::Node* root = eng::instantiate(world(), "UIPanel/ChooseBigCarPanel", holder);
        EXPECT_NE(root, nullptr);
        panel = root ? root->getComponent<ChooseBigCarPanel>() : nullptr;
        return panel.get();
    }
    // Creates the offer and runs its first frame.
    ChooseBigCarPanel* Open() {
        Create();
        driver->step();
        return panel.get();
    }
    // The handle reads as empty once the panel is destroyed, so this can be asked at any time. It
    // is equally true before Create has run.
    bool PanelGone() const { return !panel; }
    // Dereferences the panel, so it may only be called while PanelGone is false.
    eng::FadeGroup* Fade() { return panel->node().getComponent<eng::FadeGroup>(); }

    void VideoReady(AdOutcome shown) { videos.videoReady(shown); }
    void NoVideoReady() { videos.noVideoReady(); }
    std::vector<std::string> RewardedEvents() const { return videos.rewardedEvents(); }
    std::vector<std::string> OfferEvents() const { return videos.analyticsWith("bigcar"); }
    bool HandlersBackToBefore() const { return videos.handlersBackToBefore(); }
    // Gives an empty string when the node has no image or the image no sprite; the node itself
    // must not be null.
    std::string SpriteOf(eng::Node* node) const {
        const eng::Image* image = node->getComponent<eng::Image>();
        return image && image->sprite ? image->sprite->resourcePath() : "";
    }
    // Finds the arrows by position, as the third and fourth children of the list bar, so
    // reordering that template breaks this check. Both must be tweening.
    bool WalkArrowsWobble() const {
        return bar && eng::tween::isTweening(bar->child(2)) && eng::tween::isTweening(bar->child(3));
    }

    game::testing::RewardedVideos videos{driver};
    Model* model = nullptr;
    eng::Node* bar = nullptr;
    eng::Node* car = nullptr;
    eng::Node* holder = nullptr;
    eng::Handle<ChooseBigCarPanel> panel;
    size_t rewardHandlers = 0, closedHandlers = 0;
};

// Uses Create rather than Open because the star's resting scale has to be read before the first
// frame can start its animation.
TEST_F(BigCarTest, OpensWithItsAnimationsAndCanOnlyBeDeclinedAfterFiveSeconds) {
    ASSERT_NE(Create(), nullptr);
    eng::Node* star = panel->starParentTransform->child(2);
    const float starRest = star->localScale().y;
    driver->step();
    EXPECT_EQ(heard().voices().back().clip, "AudioAsstes/GetKard");
    EXPECT_TRUE(ToolBool::isOpeningPanel);
    EXPECT_LT(Fade()->alpha, 0.2f);

    // Watch button 0.9 <-> 1.2; the light a quarter turn each 0.75 s; every star 1.3 then 0.8 of its size.
    eng::Node* button = &panel->watchADbutton->node();
    eng::Node* light = &panel->lightImage->node();
    // The lows start above and the highs below the scales expected, so the first sample replaces
    // them all.
    float buttonLow = 10, buttonHigh = 0, starLow = 10, starHigh = 0;
    // Samples before each step for 0.9 s of world time. The small tolerance keeps rounding in the
    // clock from adding an extra frame.
    for (double end = world().clock().time() + 0.9; world().clock().time() < end - 1e-6; driver->step()) {
        buttonLow = std::min(buttonLow, button->localScale().x);
        buttonHigh = std::max(buttonHigh, button->localScale().x);
        starLow = std::min(starLow, star->localScale().y);
        starHigh = std::max(starHigh, star->localScale().y);
    }
    EXPECT_NEAR(buttonLow, 0.9f, 0.01f);
    EXPECT_NEAR(buttonHigh, 1.2f, 0.01f);
    EXPECT_NEAR(starHigh, 1.3f * starRest, 0.01f);
    EXPECT_NEAR(starLow, 0.8f * starRest, 0.01f);
    // A quarter turn in the first 0.75 s, then 0.15 / 0.75 * 90 = 18 degrees, makes 108. The light
    // turns 2 degrees a frame at 60 a second, so the tolerance of 3 allows about one frame of
    // drift.
    EXPECT_NEAR(light->rotation(), 90 + 0.15f / 0.75f * 90, 3.0f);  // 0.9 s of a quarter turn per 0.75 s
    EXPECT_FLOAT_EQ(Fade()->alpha, 1.0f);

    eng::Node* close = &panel->closeButton->node();
    driver->advance(4.0f - 2 * kFrame);  // 4.9 s after opening
    EXPECT_FALSE(close->activeSelf());
    EXPECT_FALSE(driver->tap(close->path()));
    // Carries the time from about 4.88 s to about 5.03 s, just over the five-second mark, so a
    // delay that is clearly too short or too long fails on one side or the other.
    driver->advance(0.15f);
    EXPECT_TRUE(close->activeSelf());

    ASSERT_TRUE(driver->tap(close->path()));
    // Checked before time moves on: the arrows start with the tap itself, not when the fade ends.
    EXPECT_TRUE(WalkArrowsWobble());
    EXPECT_FALSE(PanelGone()) << "it fades out first";
    driver->advance(0.3f);
    EXPECT_TRUE(PanelGone());
    EXPECT_FALSE(ToolBool::isOpeningPanel);
    EXPECT_EQ(model->chooseCar, 1);
    EXPECT_TRUE(OfferEvents().empty());
}

TEST_F(BigCarTest, AWatchedVideoTurnsTheShoppersCartIntoTheBigCartAtOnce) {
    VideoReady(AdOutcome::Watched);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver->tap("WatchButton"));
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{"showrewardad_bigcar"});
    EXPECT_EQ(Ads().OnRewardVideoAdEarnedReward.size(), rewardHandlers + 1);
    EXPECT_EQ(Ads().OnRewardVideoAdClosed.size(), closedHandlers + 1);

    // Stops as soon as the cart is granted, while the panel is still there, because the size
    // checks below read the sprites from it.
    ASSERT_TRUE(stepUntil(*driver, [&] { return model->chooseCar == 3; }));
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"showrewardad_bigcar", "finishrewardad_bigcar"}));
    eng::Node* outside = car->find("wai");
    EXPECT_EQ(SpriteOf(car), "Sprites/AD/carnei");
    EXPECT_EQ(SpriteOf(outside), "Sprites/AD/carwai");
    EXPECT_EQ(car->getComponent<eng::RectSize>()->size, panel->carneiSprite->nativeSize());
    EXPECT_EQ(outside->getComponent<eng::RectSize>()->size, panel->carwaiSprite->nativeSize());
    EXPECT_EQ(outside->localPosition().x, -51);
    EXPECT_EQ(outside->localPosition().y, -20);

    // The panel's end and the handlers' removal need not fall in the same frame, so the wait is
    // for both together.
    ASSERT_TRUE(stepUntil(*driver, [&] { return PanelGone() && HandlersBackToBefore(); }, 60));
    EXPECT_EQ(model->chooseCar, 3);
}

TEST_F(BigCarTest, WithNoVideoReadyTheOfferAsksForOneAndFadesOutLeavingTheCart) {
    NoVideoReady();
    // Counted before the offer opens, so the single extra request expected below covers opening
    // and tapping together.
    size_t requests = Network().requests().size();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver->tap("WatchButton"));
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{"showrewardad_bigcar"});
    EXPECT_EQ(Network().requests().size(), requests + 1);
    EXPECT_TRUE(WalkArrowsWobble());
    EXPECT_TRUE(HandlersBackToBefore());

    ASSERT_FALSE(PanelGone());
    // Comparing two neighbouring frames shows the fade is under way without depending on its exact
    // curve.
    float fading = Fade()->alpha;
    driver->step();
    EXPECT_LT(Fade()->alpha, fading);
    driver->advance(0.3f);
    EXPECT_TRUE(PanelGone());
    EXPECT_EQ(model->chooseCar, 1);
    EXPECT_EQ(SpriteOf(car), "Sprites/AD/yellownei");
}

TEST_F(BigCarTest, OnceClosingTheOfferTakesNoMoreTaps) {
    // A video is ready on purpose: a tap let through during the fade would show up as an offer
    // event.
    VideoReady(AdOutcome::Watched);
    ASSERT_NE(Open(), nullptr);
    driver->advance(5.1f);
    ASSERT_TRUE(driver->tap("CloseButton"));
    // The result is not checked, since it does not matter whether the button still takes the tap.
    // The direct call after it bypasses input altogether, so the panel itself has to refuse.
    driver->tap("WatchButton");  // during the fade
    panel->OnADClick();          // however it comes
    EXPECT_TRUE(OfferEvents().empty());
    EXPECT_TRUE(HandlersBackToBefore());
    driver->advance(0.35f);
    EXPECT_TRUE(PanelGone());
    EXPECT_EQ(model->chooseCar, 1);
}

TEST_F(BigCarTest, AVideoClosedEarlyOnlyTakesTheHandlersOffAndTheOfferStays) {
    VideoReady(AdOutcome::Closed);
    ASSERT_NE(Open(), nullptr);
    driver->advance(0.3f);
    ASSERT_TRUE(driver->tap("WatchButton"));
    // The emptiness test comes first because back() on an empty vector is undefined, and the
    // condition can run before the video has reported anything.
    ASSERT_TRUE(stepUntil(*driver, [&] { return !RewardedEvents().empty() && RewardedEvents().back() == "closed"; }));
    // Longer than the 0.3 s in which a closing offer disappears in the other tests, so one that
    // wrongly closed here would be gone by the check below.
    driver->advance(0.5f);
    EXPECT_TRUE(HandlersBackToBefore());
    ASSERT_FALSE(PanelGone());
    EXPECT_FLOAT_EQ(Fade()->alpha, 1.0f);
    EXPECT_EQ(model->chooseCar, 1);
    // Only the show event is expected; a finish event would mean the unfinished video had counted
    // as watched.
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{"showrewardad_bigcar"});
    EXPECT_EQ(SpriteOf(car), "Sprites/AD/yellownei");
}

TEST_F(BigCarTest, AnOfferGoneWhileItsVideoPlaysLeavesNoHandlersBehind) {
    // While the video shows the game may be paused, so the offer's destruction step can come
    // after the video: what counts is that nothing is granted to it and nothing stays attached.
    VideoReady(AdOutcome::Watched);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver->tap("WatchButton"));
    panel->node().destroy();
    driver->step();
    ASSERT_TRUE(stepUntil(*driver, [&] { return !RewardedEvents().empty() && RewardedEvents().back() == "closed"; }));
    // Gives a destruction held back by the video one more frame to run before the handlers are
    // counted.
    driver->step();
    EXPECT_TRUE(HandlersBackToBefore());
    // The video was watched to the end, yet the cart stays as it was and no finish event is
    // logged, because the offer it would reward is gone.
    EXPECT_EQ(model->chooseCar, 1);
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{"showrewardad_bigcar"});
}

}  // namespace
}  // namespace game::test
