// The big-net offer: wiring, its motion, the video and its two outcomes.
#include "game/departments/fish/catch_fish_ad_panel.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/rewarded_offer.h"
#include "game/core/singleton.h"
#include "game/departments/fish/fish_panel.h"
#include "game/panels/offer_card_motion.h"
#include "game/panels/press_squash.h"

namespace game {

void CatchFishADPanel::fields(eng::Fields& f) {
    f("fishPanel", fishPanel);
    f.required("ADclosebutton", ADclosebutton);
    f.required("button", button);
    f("starTrans", starTrans);
    f("lightImage", lightImage);
    f("catchImage", catchImage);
}

void CatchFishADPanel::onStart() {
    fishPanel = node().getComponentInParent<FishPanel>();
    // Only a warning: the offer is still wired and can play its video, but OnSuccessWatchAD() then
    // has no panel to reward.
    if (!fishPanel) eng::log::warning("CatchFishADPanel: not inside a FishPanel; a watched video gives nothing");
    offer_card::PulseWatchButton(*this, &button->node());
    offer_card::SpinLight(*this, lightImage ? &lightImage->node() : nullptr);
    offer_card::TwinkleStars(*this, starTrans.get());
    button->addAction(callback(&CatchFishADPanel::OnButtonClick));
    PressSquash::AddTo(ADclosebutton->node());
    ADclosebutton->addAction(callback(&CatchFishADPanel::Hide));
    offer_ = node().addComponent<RewardedOffer>();
    // Hiding comes last, after the motion, the buttons and the offer have been set up on the
    // active node.
    Hide();
    // Switched off on its own as well, so that showing the offer node again does not bring the
    // close button with it; ShowCloseButton() does that.
    ADclosebutton->node().setActive(false);
}

// Without a video the offer stays and the child may tap again once one has loaded.
void CatchFishADPanel::OnButtonClick() {
    RewardedOffer* offer = offer_.get();
    // A tap that arrives while the offer is hidden must not start a video.
    if (!offer || !node().activeInHierarchy()) return;
    offer->Request("showrewardad_catchfish", callback(&CatchFishADPanel::OnSuccessWatchAD, AdArgs{}),
                   callback(&CatchFishADPanel::ADDefeatCallBack, AdArgs{}));
}

void CatchFishADPanel::OnSuccessWatchAD(const AdArgs&) {
    Singleton<FirebaseAnalyticsManager>::Instance().LogEvent("finishrewardad_catchfish");
    // The panel gets its reward before the offer hides. With no panel, the event is still logged
    // and the offer still closes.
    if (FishPanel* panel = fishPanel.get()) panel->OnSuccessWatchingAD();
    Hide();
}

// Closes the offer without calling the panel, so no net is given.
void CatchFishADPanel::ADDefeatCallBack(const AdArgs&) { Hide(); }

void CatchFishADPanel::ShowCloseButton() {
    // Hide() leaves this button as it is, and in this class only onStart() switches it off.
    if (eng::Button* close = ADclosebutton.get()) close->node().setActive(true);
}

void CatchFishADPanel::ShowTheCatch(const eng::SpritePtr& creature) {
    eng::Image* image = catchImage.get();
    // With no creature given, the picture shown before is kept.
    if (!image || !creature) return;
    image->sprite = creature;
    // The image takes the new sprite's own size; otherwise the creature would be stretched into
    // the size of the one before.
    image->setNativeSize();
}

void CatchFishADPanel::Hide() { node().setActive(false); }

}  // namespace game
