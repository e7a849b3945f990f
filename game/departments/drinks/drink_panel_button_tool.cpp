// A shelf drink: its tap goes to the panel; its falling copy drops into the tray.
#include "game/departments/drinks/drink_panel_button_tool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/invoke_tool.h"
#include "game/departments/drinks/drink_panel.h"
#include "game/panels/item_copy.h"

namespace game {

void DrinkPanelButtonTool::fields(eng::Fields& f) {
    f("drinkPanel", drinkPanel);
    f("thisButtonName", thisButtonName);
}

void DrinkPanelButtonTool::onStart() {
    drinkPanel = node().getComponentInParent<DrinkPanel>();
    if (!drinkPanel) {
        eng::log::warning("DrinkPanelButtonTool: " + node().name() + " is not inside a DrinkPanel");
        return;
    }
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) {
        eng::log::warning("DrinkPanelButtonTool: " + node().name() + " has no button");
        return;
    }
    button->addAction(whileAlive<DrinkPanelButtonTool>([](DrinkPanelButtonTool& tool) {
        if (DrinkPanel* panel = tool.drinkPanel.get()) panel->OnButtonClick(tool);
    }));
}

// Called by the panel when the rock ends. The copy is gone after 1.0 s, and the panel shows its
// own lying drink 1.2 s after the rock, so the two are different nodes. If no copy can be made,
// the drop still goes on, since the panel starts that timer itself.
void DrinkPanelButtonTool::ClickThisAnim() {
    eng::Node* copy = CopyOverItself(node());
    if (!copy) return;
    // Without its tool the copy cannot pass for a shelf drink of the same name when the panel
    // searches for the wanted one.
    if (auto* tool = copy->getComponent<DrinkPanelButtonTool>()) tool->destroy();

    eng::tween::moveLocalY(copy, DrinkPanel::kFallToY, kFallSeconds);
    eng::Handle<eng::Node> falling(copy);
    // The wait equals the length of the fall, so the copy goes as it reaches the bottom. The
    // handle covers a copy that was destroyed earlier.
    startRoutine(InvokeTool::InvokeMethord(kFallSeconds, [falling] {
        if (eng::Node* gone = falling.get()) gone->destroy();
    }));
}

}  // namespace game
