// A bin of sweets: its tap goes to the panel.
#include "game/departments/sugar/sugar_button_tool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/departments/sugar/sugar_panel.h"

namespace game {

// Looks up the enclosing SugarPanel and the node's Button at start, then passes each tap to the
// panel with this bin as the argument.
void SugarButtonTool::fields(eng::Fields& f) {
    f("thisButtonName", thisButtonName);
    f("sugarPanel", sugarPanel);
}

void SugarButtonTool::onStart() {
    sugarPanel = node().getComponentInParent<SugarPanel>();
    if (!sugarPanel) eng::log::warning("SugarButtonTool: " + node().name() + " is not inside a SugarPanel");
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) {
        eng::log::warning("SugarButtonTool: " + node().name() + " has no button");
        return;
    }
    button->addAction(callback(&SugarButtonTool::OnButtonClick));
}

void SugarButtonTool::OnButtonClick() {
    // False marks a tap on the bin itself: a pour begun here returns the spoon to where it stands,
    // not to LocaPos.
    if (SugarPanel* panel = sugarPanel.get()) panel->OnButtonClick(this, false);
}

}  // namespace game
