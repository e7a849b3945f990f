// The timed switch to the title.
#include "game/startup/turn_to_next_scence.h"

#include "engine/scene/world.h"
#include "game/core/invoke_tool.h"

namespace game {

void TurnToNextScence::onStart() {
    startRoutine(InvokeTool::InvokeMethord(9.0f, [this] { world().loadScene(1); }));
}

}  // namespace game
