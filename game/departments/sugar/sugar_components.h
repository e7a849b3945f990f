// Registers the components of the sweets counter by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/sugar/spoon_tool.h"
#include "game/departments/sugar/sugar_button_tool.h"
#include "game/departments/sugar/sugar_panel.h"

namespace game {

inline void registerSugarComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<SugarPanel>();
    registry.add<SugarButtonTool>();
    registry.add<SpoonTool>();
}

}  // namespace game
