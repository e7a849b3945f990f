// The items a shopping list may ask for, per department 0 to 8: the list-drawing and catalog tests
// both go through every one of them.
#pragma once

#include <array>
#include <set>

#include "game/core/game_panel.h"

namespace game::test {

inline const std::array<std::set<int>, kDepartmentCount> kAllowedItems = {{
    {0, 2, 3, 6},                              // vegetables: only the four with a bag picture
    {0, 1, 2, 3, 4, 5, 6, 7, 8},               // drinks
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},    // daily goods
    {0, 1, 2, 3, 4},                           // toys
    {0, 1},                                    // clothes, shoes
    {0, 1, 2, 3, 4, 5},                        // sweets
    {0},                                       // cake
    {0},                                       // burger
    {0, 1, 2, 3, 4},                           // fish
}};

}  // namespace game::test
