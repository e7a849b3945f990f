// The overlay slots of each item of the dressing corner, in the front and the side view.
#include "game/shopfloor/shopper_outfit.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace game {

namespace {

// Turns an item number of the dressing corner into overlay slots shown on both views. The number
// picks a row of a fixed table, each row holds one slot list per view, and Show switches those
// slots on. Nothing here switches a slot off, so a new item is added to what is already worn.
struct Outfit {
    std::vector<std::string_view> front;  // slots of "Players/PlayerZheng" (named as on the dressing child)
    std::vector<std::string_view> side;   // slots of "Players/PlayerCe"
};

const std::array<Outfit, 5>& Outfits() {
    // The row position is the item number, so reordering rows changes what each item puts on.
    static const std::array<Outfit, 5> outfits = {{
        {{"wearShirt", "shirtSleeveL", "shirtSleeveR"}, {"wearShirt", "shirtSleeveBack", "shirtSleeveFront"}},
        {{"dressSkirt", "wearDressTop", "dressSleeveL", "dressSleeveR"},
         {"dressSkirt", "wearDressTop", "dressSleeveBack", "dressSleeveFront"}},
        {{"wearHoodie", "hoodieSleeveL", "hoodieCuffL", "hoodieSleeveR", "hoodieCuffR"},
         {"wearHoodie", "hoodieSleeveBack", "hoodieCuffBack", "hoodieSleeveFront", "hoodieCuffFront"}},
        {{"bootL", "bootR"}, {"bootBack", "bootFront"}},
        {{"sneakerL", "sneakerR"}, {"sneakerBack", "sneakerFront"}},
    }};
    return outfits;
}

void Show(eng::Armature* view, const std::vector<std::string_view>& slots) {
    if (!view) return;
    // A missing slot is logged and the remaining ones are still shown.
    for (std::string_view slot : slots)
        if (!view->setSlotShown(slot, true))
            eng::log::warning(view->node().path() + ": no slot \"" + std::string(slot) + "\" to wear");
}

}  // namespace

bool PutOnOutfit(int item, eng::Armature* front, eng::Armature* side) {
    // The range test precedes the cast, which would turn -1 into a huge index. A valid item
    // returns true even if a view is null.
    if (item < 0 || item >= static_cast<int>(Outfits().size())) return false;
    const Outfit& outfit = Outfits()[static_cast<size_t>(item)];
    Show(front, outfit.front);
    Show(side, outfit.side);
    return true;
}

}  // namespace game
