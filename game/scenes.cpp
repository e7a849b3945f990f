// Scene loading by build index.
#include "game/scenes.h"

#include <iterator>
#include <string>

#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"
#include "game/core/tool_bool.h"

namespace game {

void installScenes(eng::World& world) {
    world.setSceneBuilder([](eng::World& w, int index) {
        if (index < 0 || index >= static_cast<int>(std::size(kScenePaths))) {
            eng::log::error("there is no scene with build index " + std::to_string(index));
            return false;
        }
        bool loaded = eng::loadSceneFile(w, kScenePaths[index]);
        ToolBool::ResetOnSceneLoad();  // after any scene has loaded, before its first frame
        return loaded;
    });
}

}  // namespace game
