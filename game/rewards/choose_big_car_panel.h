// The big cart offer: a pulsing button starts a rewarded video; watching it to the end turns the
// shopper's cart into the big cart for the rest of the visit.
#pragma once

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/base/object.h"
#include "game/ads/rewarded_offer.h"
#include "game/panels/base_panel.h"

namespace eng {
class Button;
class FadeGroup;
class Image;
class Node;
}  // namespace eng

namespace game {

// On the root of "UIPanel/ChooseBigCarPanel". Fades in on its first frame, keeps the close button
// hidden for 5 s, pulses the watch button, spins the light and twinkles the stars for ever.
class ChooseBigCarPanel final : public BasePanel {
    ENG_COMPONENT(ChooseBigCarPanel)
public:
    eng::Handle<eng::Node> starParentTransform;  // parent of the star images
    eng::Handle<eng::Button> watchADbutton;      // starts the video
    eng::Handle<eng::Image> lightImage;          // the light rays behind the cart
    eng::SpritePtr carneiSprite;                 // the big cart's inside picture
    eng::SpritePtr carwaiSprite;                 // the big cart's outside picture, over the goods

    void fields(eng::Fields& f) override;
    void onStart() override;

    // The watch button: shows a ready video, or asks for one and closes the offer.
    void OnADClick();
    // The reward: the shopper's cart becomes the big cart, then the offer closes.
    void CallBack();
    // Wobbles the list bar's walk arrows and fades the offer out before the base close.
    void Close() override;

private:
    void HideCloseButtonForAWhile();
    void DressTheCart();

    eng::Handle<eng::FadeGroup> cg;  // added on the first frame; fades the whole panel
    eng::Handle<RewardedOffer> offer_;  // added on the first frame; its handlers end with the panel
    bool isClosing_ = false;
};

}  // namespace game
