// Registers the components of the dressing corner by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/clothes/clothe_panel.h"

namespace game {

inline void registerClothesComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<ClothePanel>();
}

}  // namespace game
