// Registers the game's component types with the template loader.
#include "game/game_registry.h"

namespace game {

void registerGameComponents() {}

}  // namespace game
