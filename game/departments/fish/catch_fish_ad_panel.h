// The big-net offer inside the fish tank: shown by the panel after every third broken net, it starts
// a rewarded video; a watched video gives the panel the big net that always holds.
#pragma once

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/ads/ad_callback.h"

namespace eng {
class Button;
class Image;
class Node;
}  // namespace eng

namespace game {

class FishPanel;
class RewardedOffer;

// On the offer node, a child of the fishing panel that is active in the template: on its first frame
// it wires itself, starts its looping motion and hides. Its video goes through a RewardedOffer on
// the same node, whose handlers are on the ad service's lists only while its own video is out.
class CatchFishADPanel final : public eng::Component {
    ENG_COMPONENT(CatchFishADPanel)
public:
    eng::Handle<FishPanel> fishPanel;        // found among the ancestors when it starts
    eng::Handle<eng::Button> ADclosebutton;  // hides the offer; hidden until the panel shows it (required)
    eng::Handle<eng::Button> button;         // the watch button (required)
    eng::Handle<eng::Node> starTrans;        // its children twinkle
    eng::Handle<eng::Image> lightImage;      // the ray burst that spins
    eng::Handle<eng::Image> catchImage;      // the creature in the big net: the one the child wants

    void fields(eng::Fields& f) override;
    void onStart() override;

    // The watch button: logs the offer, then shows a ready video or asks for one (the offer stays).
    void OnButtonClick();
    void OnSuccessWatchAD(const AdArgs& args);
    void ADDefeatCallBack(const AdArgs& args);
    void ShowCloseButton();
    // The big net is drawn holding `creature`, the picture the child is fishing for.
    void ShowTheCatch(const eng::SpritePtr& creature);
    void Hide();

private:
    eng::Handle<RewardedOffer> offer_;
};

}  // namespace game
