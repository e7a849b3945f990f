// The spoon follows the finger; letting go or tapping it hands over to the panel.
#include "game/departments/sugar/spoon_tool.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/tool_bool.h"
#include "game/departments/sugar/sugar_panel.h"

namespace game {

// Moves the spoon with the pointer and hands a tap or a finished drag to SugarPanel::SpoonDragEnd.
// Each pointer handler first checks the shared flag ToolBool::isSugarCanClick and does nothing
// while it is false.
void SpoonTool::fields(eng::Fields& f) {
    f("LocaPos", LocaPos);
    f("isDraging", isDraging);
}

void SpoonTool::onDragBegin(const eng::PointerEventData&) {
    if (!ToolBool::isSugarCanClick) return;
    isDraging = true;
    KeepPlace();
}

void SpoonTool::onDrag(const eng::PointerEventData& e) {
    if (!ToolBool::isSugarCanClick) return;
    node().setPosition({e.world.x, e.world.y, 0});
}

void SpoonTool::onDragEnd(const eng::PointerEventData&) {
    if (!ToolBool::isSugarCanClick) return;
    isDraging = false;
    TellThePanel();
}

void SpoonTool::onTap(const eng::PointerEventData&) {
    // A tap reported during a drag is ignored, so one gesture cannot start two actions.
    if (!ToolBool::isSugarCanClick || isDraging) return;
    KeepPlace();
    TellThePanel();
}

// The panel sends the spoon back to LocaPos after a pour, so this must run before the drag moves
// the node.
void SpoonTool::KeepPlace() {
    eng::Vec3 at = node().localPosition();
    LocaPos = {at.x, at.y};
}

void SpoonTool::TellThePanel() {
    if (SugarPanel* panel = node().getComponentInParent<SugarPanel>()) panel->SpoonDragEnd();
}

}  // namespace game
