// Registers the components of the daily goods shelf by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/commodity/commod_button_tool.h"
#include "game/departments/commodity/commodity_panel.h"

namespace game {

inline void registerCommodityComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<CommodityPanel>();
    registry.add<CommodButtonTool>();
}

}  // namespace game
