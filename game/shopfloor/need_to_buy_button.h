// One icon of the list bar: a tap pulses it and sends the shopper to its department; a purchase
// ticks it and moves its slot to the end of the strip.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "game/core/need_to_buy.h"

namespace game {

// Added at run time to each icon node of the bar (the icon's first child is its tick).
class NeedToBuyButton final : public eng::Component {
    ENG_COMPONENT(NeedToBuyButton)
public:
    NeedToBuy thisNeedToBuy;  // the list entry this icon shows

    void fields(eng::Fields& f) override;

    // Keeps `n` and wires the icon's button to OnClick (adding a button when the node has none).
    void SetTheNeedToBuy(const NeedToBuy& n);
    // The tap: pulses the icon unless it is moving, and asks the shopper to walk to the department.
    void OnClick();
    // Shows the tick over the icon, moves its slot last and checks whether everything is bought.
    void ShowSuccessBuy();

    // Tells the hub everything is bought when no "Item" slot of the scene still hides its tick;
    // true when it told it.
    static bool JudgeIsBuyingAllOfItem(eng::World& world);
};

}  // namespace game
