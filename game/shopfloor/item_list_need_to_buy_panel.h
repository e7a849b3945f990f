// The shopping list card shown at the start of a visit: the list's icons pop in one by one with a
// ding; after the last one, or at the first touch, the card shrinks away to the bottom of the
// screen, the list bar comes into view and the big cart offer opens.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "game/core/need_to_buy.h"
#include "game/panels/base_panel.h"

namespace eng {
class Image;
}

namespace game {

// On the root of "UIPanel/ItemListNeedToBuyPanel". It replaces the base set-up (no close button,
// no guide hand, no lock) and pops the icons in on its first frame.
class ItemListNeedToBuyPanel final : public BasePanel {
    ENG_COMPONENT(ItemListNeedToBuyPanel)
public:
    std::vector<eng::Handle<eng::Image>> images;  // the icon places, in list order; at least seven
    bool isClose = false;                         // the card has started to close

    void fields(eng::Fields& f) override;
    void onStart() override;
    // Any touch on the screen closes the card at once.
    void onFrame(float dt) override;

    // Shows the list bar, shrinks the card to the bottom centre of the screen and, 0.5 s after
    // the shrink, asks for the big cart offer and closes. Runs at most once.
    void MainClose();
    // The list icon of entry `n` (the list bar's rule); null (logged) when it has none.
    static eng::SpritePtr GetTheSprite(const NeedToBuy& n);

protected:
    // Only finds the hub.
    void InitThePanel() override;

private:
    eng::Routine PopIn();
    void ShowIcons(const std::vector<NeedToBuy>& list);
    void PopIcon(eng::Image& image);
    void ShowListBar();
    void OpenOfferAndClose();
};

}  // namespace game
