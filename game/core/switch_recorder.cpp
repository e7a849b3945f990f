// The switch changes in the event stream.
#include "game/core/switch_recorder.h"

#include <utility>

#include "engine/scene/world.h"
#include "game/core/tool_bool.h"

namespace game {

namespace {
// Every switch with the name it is recorded under; one table serves the comparison and the event.
const std::pair<const char*, const bool*> kSwitches[SwitchRecorder::kSwitchCount] = {
    {"isCanHandle", &ToolBool::isCanHandle},
    {"isCanDragTheMap", &ToolBool::isCanDragTheMap},
    {"isCanSeeHellow", &ToolBool::isCanSeeHellow},
    {"isCanInstanceTheGamePanel", &ToolBool::isCanInstanceTheGamePanel},
    {"isOpeningPanel", &ToolBool::isOpeningPanel},
    {"isFruitCanClick", &ToolBool::isFruitCanClick},
    {"isDrinkCanClick", &ToolBool::isDrinkCanClick},
    {"isCommodityCanClick", &ToolBool::isCommodityCanClick},
    {"isToysCanClick", &ToolBool::isToysCanClick},
    {"isSugarCanClick", &ToolBool::isSugarCanClick},
    {"isCakeCanClick", &ToolBool::isCakeCanClick},
    {"isHaumberCanClick", &ToolBool::isHaumberCanClick},
    {"isFishCanClick", &ToolBool::isFishCanClick},
    {"isClothesCanClick", &ToolBool::isClothesCanClick},
};
}  // namespace

nlohmann::json SwitchRecorder::Snapshot() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : kSwitches) out[name] = *value;
    return out;
}

std::array<bool, SwitchRecorder::kSwitchCount> SwitchRecorder::Values() {
    std::array<bool, kSwitchCount> now{};
    for (size_t i = 0; i < kSwitchCount; ++i) now[i] = *kSwitches[i].second;
    return now;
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
