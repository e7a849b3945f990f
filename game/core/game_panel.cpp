// Names of the panel values.
#include "game/core/game_panel.h"

#include <array>
#include <string_view>

namespace game {

namespace {
// Position equals the GamePanel value, so the order must follow the enum: index 9 is
// TakeWeightPanel. A new panel goes in both places, and the array size grows with it.
constexpr std::array<std::string_view, 16> kNames = {
    "VegetablesPanel", "DrinksPanel",    "CommodityPanel",         "ToysPanel",
    "ClothesPanel",    "SugarPanel",     "CakePanel",              "HamburgerPanel",
    "FishPanel",       "TakeWeightPanel", "ItemListNeedToBuyPanel", "CheckstandPanel",
    "RoleEggsPanel",   "SmashingTheEggPanel", "StickersPanel",     "ChooseBigCarPanel",
};
}  // namespace

std::string GamePanelName(GamePanel panel) {
    int value = static_cast<int>(panel);
    // -1 gives "-1" and 16 gives "16".
    if (value < 0 || value >= static_cast<int>(kNames.size())) return std::to_string(value);
    return std::string(kNames[static_cast<size_t>(value)]);
}

}  // namespace game
