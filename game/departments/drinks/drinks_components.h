// Registers the components of the drinks fridge by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/drinks/drink_panel.h"
#include "game/departments/drinks/drink_panel_button_tool.h"

namespace game {

inline void registerDrinksComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<DrinkPanel>();
    registry.add<DrinkPanelButtonTool>();
}

}  // namespace game
