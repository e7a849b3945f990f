// One entry of the visit's shopping list.
#pragma once

#include <vector>

#include "game/core/game_panel.h"

namespace game {

// A department and one of its items; the hub marks it bought when the department game succeeds.
struct NeedToBuy {
    int ItemId = 0;                                     // position in the list, 0-based
    GamePanel needBuyPanel = GamePanel::VegetablesPanel;  // the department, 0 to 8
    int needBuyId = 0;                                  // the item within the department (see item_catalog.h)
    std::vector<int> haumberNeedPart;                   // hamburger only: three distinct ingredients 0 to 7
    bool isSucceedBuy = false;
};

}  // namespace game
