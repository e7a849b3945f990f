// The departments (0 to 8) and the other panels of the game; each name is also its panel template's name.
#pragma once

#include <string>

namespace game {

// One value per panel template under "UIPanel/". Only 0 to 8 are departments and appear on a shopping list.
enum class GamePanel : int {
    VegetablesPanel = 0,
    DrinksPanel = 1,
    CommodityPanel = 2,
    ToysPanel = 3,
    ClothesPanel = 4,
    SugarPanel = 5,
    CakePanel = 6,
    HamburgerPanel = 7,
    FishPanel = 8,
    TakeWeightPanel = 9,
    ItemListNeedToBuyPanel = 10,
    CheckstandPanel = 11,
    RoleEggsPanel = 12,
    SmashingTheEggPanel = 13,
    StickersPanel = 14,
    ChooseBigCarPanel = 15,
};

// Number of departments; they are the values 0 to kDepartmentCount - 1.
inline constexpr int kDepartmentCount = 9;

// Whether the value is a department (0 to 8).
inline bool IsDepartment(GamePanel panel) {
    int value = static_cast<int>(panel);
    return value >= 0 && value < kDepartmentCount;
}

// The value's name ("DrinksPanel"); a value outside the enumeration gives its number in decimal.
std::string GamePanelName(GamePanel panel);

}  // namespace game
