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

namespace game {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kCloseButtonHiddenSeconds = 5.0f;
constexpr float kButtonSmall = 0.9f;
constexpr float kButtonBig = 1.2f;
constexpr float kButtonPulseSeconds = 0.45f;
constexpr float kLightQuarterSeconds = 0.75f;
constexpr float kStarBig = 1.3f;
constexpr float kStarSmall = 0.8f;
constexpr float kStarBeatSeconds = 0.25f;
constexpr int kBigCar = 3;
const eng::Vec2 kBigCarOutsidePosition{-51, -20};

using Sound = AudioControler::SoundEffectEnum;

void logEvent(const char* name) { Singleton<FirebaseAnalyticsManager>::Instance().LogEvent(name); }

// Gives `node`'s image `sprite` at the sprite's own size; false when the node has no image.
bool ShowSprite(eng::Node* node, const eng::SpritePtr& sprite) {
    eng::Image* image = node ? node->getComponent<eng::Image>() : nullptr;
    if (!image) return false;
    image->sprite = sprite;
    image->setNativeSize();
    return true;
}

}  // namespace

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
    offer_ = node().addComponent<RewardedOffer>();
    cg = node().addComponent<eng::FadeGroup>();
    cg->alpha = 0;
    eng::tween::fade(cg.get(), 1, kFadeSeconds);
    HideCloseButtonForAWhile();

    if (eng::Button* watch = watchADbutton.get()) {
        eng::Handle<ChooseBigCarPanel> self(this);
        watch->addAction([self] {
            if (ChooseBigCarPanel* panel = self.get()) panel->OnADClick();
        });
    } else {
        eng::log::warning("ChooseBigCarPanel: no watchADbutton");
    }
    PulseWatchButton();
    SpinLight();
    TwinkleStars();
}

// The child cannot decline during the first 5 s.
void ChooseBigCarPanel::HideCloseButtonForAWhile() {
    eng::Button* close = closeButton.get();
    if (!close) return;
    close->node().setActive(false);
    eng::Handle<eng::Node> closeNode(&close->node());
    startRoutine(InvokeTool::InvokeMethord(kCloseButtonHiddenSeconds, [closeNode] {
        if (eng::Node* n = closeNode.get()) n->setActive(true);
    }));
}

// 0.9 -> 1.2 -> 0.9, 0.45 s each way, linear, for ever.
void ChooseBigCarPanel::PulseWatchButton() {
    eng::Button* watch = watchADbutton.get();
    if (!watch) return;
    eng::Node* button = &watch->node();
    button->setLocalScale({kButtonSmall, kButtonSmall, kButtonSmall});
    eng::tween::sequence(this)
        .append(eng::tween::scale(button, kButtonBig, kButtonPulseSeconds).ease(eng::Ease::Linear))
        .append(eng::tween::scale(button, kButtonSmall, kButtonPulseSeconds).ease(eng::Ease::Linear))
        .loops(-1);
}

// A full turn in four quarter turns of 0.75 s, linear, for ever.
void ChooseBigCarPanel::SpinLight() {
    eng::Image* light = lightImage.get();
    if (!light) return;
    eng::Node* rays = &light->node();
    eng::SequenceRef spin = eng::tween::sequence(this);
    for (float degrees : {90.0f, 180.0f, 270.0f, 360.0f})
        spin.append(eng::tween::rotate(rays, {0, 0, degrees}, kLightQuarterSeconds, eng::RotateMode::Beyond360)
                        .ease(eng::Ease::Linear));
    spin.loops(-1);
}

// Every star grows to 1.3 times its size and shrinks to 0.8 times, all together every 0.5 s.
void ChooseBigCarPanel::TwinkleStars() {
    eng::Node* stars = starParentTransform.get();
    if (!stars) return;
    eng::SequenceRef twinkle = eng::tween::sequence(this);
    for (size_t i = 0; i < stars->childCount(); ++i) {
        eng::Node* star = stars->child(i);
        float y = star->localScale().y;
        twinkle.insert(0, eng::tween::scale(star, y * kStarBig, kStarBeatSeconds));
        twinkle.insert(kStarBeatSeconds, eng::tween::scale(star, y * kStarSmall, kStarBeatSeconds));
    }
    twinkle.loops(-1);
}

void ChooseBigCarPanel::OnADClick() {
    RewardedOffer* offer = offer_.get();
    if (isClosing_ || !offer) return;
    eng::Handle<ChooseBigCarPanel> self(this);
    auto grant = [self] {
        if (ChooseBigCarPanel* panel = self.get()) panel->CallBack();
    };
    if (offer->Request("showrewardad_bigcar", grant) == RewardedOffer::Answer::NotLoaded) Close();
}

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
    eng::Node* car = world().findWithTag("Car");
    if (!car) {
        eng::log::warning("ChooseBigCarPanel: no cart tagged \"Car\" to dress");
        return;
    }
    if (!ShowSprite(car, carneiSprite)) eng::log::warning("ChooseBigCarPanel: the cart has no image");
    eng::Node* outside = car->find("wai");
    if (!ShowSprite(outside, carwaiSprite)) {
        eng::log::warning("ChooseBigCarPanel: the cart has no outside image \"wai\"");
        return;
    }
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
    eng::Handle<ChooseBigCarPanel> self(this);
    eng::tween::fade(group, 0, kFadeSeconds).onComplete([self] {
        if (ChooseBigCarPanel* panel = self.get()) panel->BasePanel::Close();
    });
}

}  // namespace game
