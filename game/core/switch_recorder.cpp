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

std::array<bool, SwitchRecorder::kSwitchCount> SwitchRecorder::Values() {
    return {ToolBool::isCanHandle,        ToolBool::isCanDragTheMap,     ToolBool::isCanSeeHellow,
            ToolBool::isCanInstanceTheGamePanel, ToolBool::isOpeningPanel, ToolBool::isFruitCanClick,
            ToolBool::isDrinkCanClick,    ToolBool::isCommodityCanClick, ToolBool::isToysCanClick,
            ToolBool::isSugarCanClick,    ToolBool::isCakeCanClick,      ToolBool::isHaumberCanClick,
            ToolBool::isFishCanClick,     ToolBool::isClothesCanClick};
}

// Compares plain values every frame and builds the event only when one changed.
void SwitchRecorder::Check() {
    std::array<bool, kSwitchCount> now = Values();
    if (recorded_ && now == last_) return;
    recorded_ = true;
    last_ = now;
    world().record("switches", Snapshot());
}

}  // namespace game
