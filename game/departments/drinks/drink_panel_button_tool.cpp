// A shelf drink: its tap goes to the panel; its falling copy drops into the tray.
#include "game/departments/drinks/drink_panel_button_tool.h"

#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/invoke_tool.h"
#include "game/departments/drinks/drink_panel.h"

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
    eng::Handle<DrinkPanelButtonTool> self(this);
    button->addAction([self] {
        DrinkPanelButtonTool* tool = self.get();
        if (DrinkPanel* panel = tool ? tool->drinkPanel.get() : nullptr) panel->OnButtonClick(*tool);
    });
}

void DrinkPanelButtonTool::ClickThisAnim() {
    // Made as a child at the drink's own place, then lifted to the drink's parent keeping its place
    // on screen, so it starts exactly over the drink.
    eng::Node* copy = eng::clone(node(), &node());
    if (!copy) return;
    copy->setLocalPosition({0, 0, 0});
    copy->setLocalRotation({0, 0, 0});
    copy->setLocalScale({1, 1, 1});
    copy->setParent(node().parent(), true);

    if (auto* button = copy->getComponent<eng::Button>()) button->destroy();
    if (auto* tool = copy->getComponent<DrinkPanelButtonTool>()) tool->destroy();
    if (auto* image = copy->getComponent<eng::Image>()) image->takesTaps = false;  // taps reach the shelf drink

    eng::tween::moveLocalY(copy, DrinkPanel::kFallToY, kFallSeconds);
    eng::Handle<eng::Node> falling(copy);
    startRoutine(InvokeTool::InvokeMethord(kFallSeconds, [falling] {
        if (eng::Node* gone = falling.get()) gone->destroy();
    }));
}

}  // namespace game
