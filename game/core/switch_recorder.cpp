// The switch changes in the event stream.
#include "game/core/switch_recorder.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "game/core/department_facts.h"
#include "game/core/tool_bool.h"

namespace game {

namespace {
// The shop-wide switches; each department's own tap switch comes from the department table.
const std::pair<const char*, const bool*> kShopSwitches[] = {
    {"isCanHandle", &ToolBool::isCanHandle},
    {"isCanDragTheMap", &ToolBool::isCanDragTheMap},
    {"isCanSeeHellow", &ToolBool::isCanSeeHellow},
    {"isCanInstanceTheGamePanel", &ToolBool::isCanInstanceTheGamePanel},
    {"isOpeningPanel", &ToolBool::isOpeningPanel},
};

static_assert(std::size(kShopSwitches) + kDepartmentCount == SwitchRecorder::kSwitchCount);

// Every switch with the name it is recorded under; one table serves the comparison and the event.
std::vector<std::pair<std::string, const bool*>> AllSwitches() {
    std::vector<std::pair<std::string, const bool*>> all;
    for (const auto& [name, value] : kShopSwitches) all.emplace_back(name, value);
    for (const DepartmentFacts& d : AllDepartments()) all.emplace_back(std::string(d.tapSwitchName), d.tapSwitch);
    return all;
}

const std::vector<std::pair<std::string, const bool*>>& Switches() {
    static const std::vector<std::pair<std::string, const bool*>> all = AllSwitches();
    return all;
}
}  // namespace

nlohmann::json SwitchRecorder::Snapshot() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : Switches()) out[name] = *value;
    return out;
}

std::array<bool, SwitchRecorder::kSwitchCount> SwitchRecorder::Values() {
    std::array<bool, kSwitchCount> now{};
    for (size_t i = 0; i < kSwitchCount; ++i) now[i] = *Switches()[i].second;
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
