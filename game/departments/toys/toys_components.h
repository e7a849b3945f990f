// Registers the components of the toy claw machine by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/toys/toy_button_tools.h"
#include "game/departments/toys/toys_panel.h"

namespace game {

inline void registerToysComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<ToysPanel>();
    registry.add<ToyButtonTools>();
}

}  // namespace game
