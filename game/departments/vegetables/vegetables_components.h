// Registers the components of the produce shelf and the weighing station by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/vegetables/born_star_controler.h"
#include "game/departments/vegetables/fruit_button_tool.h"
#include "game/departments/vegetables/take_weight_panel.h"
#include "game/departments/vegetables/ticket_tool.h"
#include "game/departments/vegetables/vegetable_scale_tool.h"
#include "game/departments/vegetables/vegetables_panel.h"

namespace game {

inline void registerVegetablesComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<VegetablesPanel>();
    registry.add<FruitButtonTool>();
    registry.add<TakeWeightPanel>();
    registry.add<VegetableScaleTool>();
    registry.add<TicketTool>();
    registry.add<BornStarControler>();
}

}  // namespace game
