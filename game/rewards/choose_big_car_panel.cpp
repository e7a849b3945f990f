// The big cart offer: opening animation, the rewarded-video offer, the reward and the fade-out.
#include "game/rewards/choose_big_car_panel.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/rewarded_offer.h"
#include "game/core/audio_controler.h"
#include "game/hub/game_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/core/singleton.h"
#include "game/panels/offer_card_motion.h"

namespace game {

namespace {

// Used for both the fade-in in onStart and the fade-out in Close.
constexpr float kFadeSeconds = 0.3f;
constexpr float kCloseButtonHiddenSeconds = 5.0f;
constexpr int kBigCar = 3;
// Local x and y given to the cart's "wai" child once it wears the big picture; its depth is left
// as it was.
const eng::Vec2 kBigCarOutsidePosition{-51, -20};

using Sound = AudioControler::SoundEffectEnum;

void logEvent(const char* name) { Singleton<FirebaseAnalyticsManager>::Instance().LogEvent(name); }

// Gives `node`'s image `sprite` at the sprite's own size; false when the node has no image.
bool ShowSprite(eng::Node* node, const eng::SpritePtr& sprite) {
    // A null node counts as one without an image, so callers can pass a find() result unchecked.
    // The sprite is set before setNativeSize, because the size is taken from the sprite held at
    // that moment.
    eng::Image* image = node ? node->getComponent<eng::Image>() : nullptr;
    if (!image) return false;
    image->sprite = sprite;
    image->setNativeSize();
    return true;
}

}  // namespace

// None of these is marked required, so each handle may be empty after loading and is tested before
// use.
void ChooseBigCarPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f("starParentTransform", starParentTransform);
    f("watchADbutton", watchADbutton);
    f("lightImage", lightImage);
    f("carneiSprite", carneiSprite);
    f("carwaiSprite", carwaiSprite);
}

void ChooseBigCarPanel::onStart() {
    AudioControler::PlaySound(Sound::GetKard, 1);
    // The offer component sits on the panel's own node and so goes when that node does. Until this
    // line has run, OnADClick finds offer_ empty and does nothing.
    offer_ = node().addComponent<RewardedOffer>();
    cg = node().addComponent<eng::FadeGroup>();
    // The group must start at 0, or the panel would show at full strength before fading from 0 to
    // 1 over 0.3 s.
    cg->alpha = 0;
    eng::tween::fade(cg.get(), 1, kFadeSeconds);
    HideCloseButtonForAWhile();

    if (eng::Button* watch = watchADbutton.get()) {
        watch->addAction(callback(&ChooseBigCarPanel::OnADClick));
    } else {
        eng::log::warning("ChooseBigCarPanel: no watchADbutton");
    }
    // An empty handle cannot be dereferenced for its node, so null is passed in its place, here
    // and for the light.
    offer_card::PulseWatchButton(*this, watchADbutton ? &watchADbutton->node() : nullptr);
    offer_card::SpinLight(*this, lightImage ? &lightImage->node() : nullptr);
    offer_card::TwinkleStars(*this, starParentTransform.get());
}

// The child cannot decline during the first 5 s.
void ChooseBigCarPanel::HideCloseButtonForAWhile() {
    eng::Button* close = closeButton.get();
    if (!close) return;
    close->node().setActive(false);
    // The routine keeps a handle, not a pointer: the panel can be gone before the 5 s are over,
    // and the handle then gives null.
    eng::Handle<eng::Node> closeNode(&close->node());
    startRoutine(InvokeTool::InvokeMethord(kCloseButtonHiddenSeconds, [closeNode] {
        if (eng::Node* n = closeNode.get()) n->setActive(true);
    }));
}

void ChooseBigCarPanel::OnADClick() {
    RewardedOffer* offer = offer_.get();
    if (isClosing_ || !offer) return;
    auto grant = callback(&ChooseBigCarPanel::CallBack);
    // Only NotLoaded closes the offer here. With other answers it stays open, and CallBack closes
    // it when the reward comes.
    if (offer->Request("showrewardad_bigcar", grant) == RewardedOffer::Answer::NotLoaded) Close();
}

// Runs as the reward handler passed to Request. The cart is dressed before the choice is stored,
// so without a model the child still sees the big cart and only the stored choice is lost.
void ChooseBigCarPanel::CallBack() {
    logEvent("finishrewardad_bigcar");
    DressTheCart();
    Model* model = Ctrl ? Ctrl->model.get() : nullptr;
    if (model)
        model->chooseCar = kBigCar;
    else
        eng::log::warning("ChooseBigCarPanel: no visit model to keep the big cart in");
    Close();
}

// The shopper's cart shows the big cart's pictures at once.
void ChooseBigCarPanel::DressTheCart() {
    // The cart is outside this panel, so it is looked up by tag across the world.
    eng::Node* car = world().findWithTag("Car");
    if (!car) {
        eng::log::warning("ChooseBigCarPanel: no cart tagged \"Car\" to dress");
        return;
    }
    // A missing inside image only warns and the outside is still tried; a missing outside image
    // returns, as there is nothing left to move.
    if (!ShowSprite(car, carneiSprite)) eng::log::warning("ChooseBigCarPanel: the cart has no image");
    eng::Node* outside = car->find("wai");
    if (!ShowSprite(outside, carwaiSprite)) {
        eng::log::warning("ChooseBigCarPanel: the cart has no outside image \"wai\"");
        return;
    }
    // The z is read back and passed on because setLocalPosition replaces all three coordinates.
    float z = outside->localPosition().z;
    outside->setLocalPosition({kBigCarOutsidePosition.x, kBigCarOutsidePosition.y, z});
}

void ChooseBigCarPanel::Close() {
    // Once closing, the offer takes no more taps: a watch tap during the fade would start a video
    // whose reward could never reach the cart.
    if (isClosing_) return;
    isClosing_ = true;
    if (eng::FadeGroup* group = cg.get()) group->interactable = false;
    if (GameControler* hub = Ctrl.get()) hub->WobbleListArrows();
    eng::FadeGroup* group = cg.get();
    if (!group) {  // closed before its first frame: nothing to fade
        BasePanel::Close();
        return;
    }
    // The qualified call is needed: the panel's own Close would return at once, since isClosing_
    // is already true. whileAlive drops the step if the panel is destroyed during the fade.
    eng::tween::fade(group, 0, kFadeSeconds).onComplete(whileAlive<ChooseBigCarPanel>([](ChooseBigCarPanel& panel) {
        panel.BasePanel::Close();
    }));
}

}  // namespace game
