// A list icon's tap, its tick, and the check that every item is bought.
#include "game/shopfloor/need_to_buy_button.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "game/hub/game_controler.h"
#include "game/shopfloor/direction_ui_controler.h"
#include "game/shopfloor/player_controler.h"

namespace game {

namespace {
// Follows a list entry from tap to tick. A tap passes the entry's department to the shopper; a
// purchase shows the tick, reorders the strip and then tests whether the whole list is done. The
// tick's alpha is the state both halves share: ShowSuccessBuy sets it to 1, and
// JudgeIsBuyingAllOfItem takes exactly 0 as still to buy.
constexpr const char* kSlotTag = "Item";
}  // namespace

void NeedToBuyButton::fields(eng::Fields& f) {
    f("thisNeedToBuy.ItemId", thisNeedToBuy.ItemId);
    f("thisNeedToBuy.needBuyPanel", thisNeedToBuy.needBuyPanel);
    f("thisNeedToBuy.needBuyId", thisNeedToBuy.needBuyId);
    f("thisNeedToBuy.haumberNeedPart", thisNeedToBuy.haumberNeedPart);
    f("thisNeedToBuy.isSucceedBuy", thisNeedToBuy.isSucceedBuy);
}

// The action goes through a handle: it must do nothing once this component is gone.
void NeedToBuyButton::SetTheNeedToBuy(const NeedToBuy& n) {
    thisNeedToBuy = n;
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) button = node().addComponent<eng::Button>();
    button->addAction(callback(&NeedToBuyButton::OnClick));
}

// The pulse is a sequence the icon node owns, so a second tap during it is seen as "moving".
void NeedToBuyButton::OnClick() {
    eng::Node* icon = &node();
    // The test guards only the pulse (0.2 + 0.35 + 0.2 = 0.75 s). The walk request below goes out
    // on each tap, and PlayerGoToPanel itself turns it down while the shopper is busy.
    if (!eng::tween::isTweening(icon)) {
        eng::tween::pulse(icon, icon, {1, 1, 1}, {{1.25f, 0.2f}, {0.85f, 0.35f}, {1, 0.2f}});
    }
    if (PlayerControler* player = world().findComponent<PlayerControler>())
        player->PlayerGoToPanel(thisNeedToBuy.needBuyPanel);
    else
        eng::log::warning("NeedToBuyButton: no shopper to send to " + GamePanelName(thisNeedToBuy.needBuyPanel));
}

void NeedToBuyButton::ShowSuccessBuy() {
    eng::Node* tick = node().child(0);
    eng::FadeGroup* group = tick ? tick->getComponent<eng::FadeGroup>() : nullptr;
    if (group) {
        group->alpha = 1;
        group->blocksInput = true;
        group->interactable = false;
    } else {
        eng::log::error("NeedToBuyButton: the icon " + node().path() + " has no tick to show");
    }
    if (eng::Node* slot = node().parent()) slot->setAsLastSibling();
    // Must come after alpha is set to 1, or this icon's own tick would still count as unbought.
    // With no tick to show, the slot still moves and the check still runs.
    JudgeIsBuyingAllOfItem(world());
}

bool NeedToBuyButton::JudgeIsBuyingAllOfItem(eng::World& world) {
    for (eng::Node* slot : world.findAllWithTag(kSlotTag)) {
        eng::FadeGroup* tick = slot->getComponentInChildren<eng::FadeGroup>(true);
        // A slot without a fade group does not hold the checkout back.
        if (tick && tick->alpha == 0) return false;
    }
    // Entries that have no icon leave no slot for the loop to find, so the bar is asked about them
    // separately.
    if (const DirectionUIControler* bar = world.findComponent<DirectionUIControler>(); bar && bar->HasUnboughtEntryWithoutIcon())
        return false;
    GameControler* hub = world.findComponent<GameControler>();
    if (!hub) {
        eng::log::error("NeedToBuyButton: everything is bought but there is no hub to tell");
        return false;
    }
    hub->OnBuyAllItem();
    return true;
}

}  // namespace game
