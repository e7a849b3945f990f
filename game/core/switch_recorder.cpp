// The switch changes in the event stream.
#include "game/core/switch_recorder.h"

#include "engine/scene/world.h"
#include "game/core/tool_bool.h"

namespace game {

nlohmann::json SwitchRecorder::Snapshot() {
    return {
        {"isCanHandle", ToolBool::isCanHandle},
        {"isCanDragTheMap", ToolBool::isCanDragTheMap},
        {"isCanSeeHellow", ToolBool::isCanSeeHellow},
        {"isCanInstanceTheGamePanel", ToolBool::isCanInstanceTheGamePanel},
        {"isOpeningPanel", ToolBool::isOpeningPanel},
        {"isFruitCanClick", ToolBool::isFruitCanClick},
        {"isDrinkCanClick", ToolBool::isDrinkCanClick},
        {"isCommodityCanClick", ToolBool::isCommodityCanClick},
        {"isToysCanClick", ToolBool::isToysCanClick},
        {"isSugarCanClick", ToolBool::isSugarCanClick},
        {"isCakeCanClick", ToolBool::isCakeCanClick},
        {"isHaumberCanClick", ToolBool::isHaumberCanClick},
        {"isFishCanClick", ToolBool::isFishCanClick},
        {"isClothesCanClick", ToolBool::isClothesCanClick},
    };
}

void SwitchRecorder::Check() {
    nlohmann::json now = Snapshot();
    if (now == last_) return;
    last_ = now;
    world().record("switches", std::move(now));
}

}  // namespace game
