// Registers the engine's and the game's component types with the template loader.
#include "game/game_registry.h"

#include "engine/resources/component_registry.h"
#include "game/demo/demo_board.h"
#include "game/demo/demo_draggable.h"

namespace game {

void registerGameComponents() {
    eng::registerEngineComponents();
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<DemoBoard>();
    registry.add<DemoDraggable>();
}

}  // namespace game
