// One table of what the shop knows about each department: where it stands, how its items are named
// and drawn, where its bought picture lands in the cart and which switch gates its taps. Every part of
// the game that needs a per-department fact reads it here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/core/game_panel.h"

namespace game {

struct DepartmentFacts {
    GamePanel panel;
    std::string_view signNode;             // the sign on the shop floor ("DrinksButton")
    float floorX;                          // floor x that puts the department in front of the shopper
    std::string_view spriteFolder;         // below "Sprites/": the items' pictures ("Drinks")
    std::span<const std::string_view> itemNames;  // by item id; also each item's sprite file name
    std::span<const int> listIds;          // the ids a shopping list may ask for; one id means no draw
    std::string_view cartPlace;            // the place of its bought picture in the cart's "ItemResult"
    std::string_view tapSwitchName;        // the ToolBool switch that gates its taps
    bool* tapSwitch;
};

// The facts of department `department` (0 to 8); null for any other value.
const DepartmentFacts* FactsOf(GamePanel department);
// Every department, in GamePanel order.
std::span<const DepartmentFacts> AllDepartments();

}  // namespace game
