// Registers the components of the burger counter by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/hamburger/hamburger_panel.h"

namespace game {

inline void registerHamburgerComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<HamburgerPanel>();
}

}  // namespace game
