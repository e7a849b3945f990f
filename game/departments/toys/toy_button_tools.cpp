// A toy in the machine: its tap goes to the panel.
#include "game/departments/toys/toy_button_tools.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/departments/toys/toys_panel.h"

namespace game {

// Looks up the enclosing ToysPanel once at start and makes the node's button hand this toy to
// CashToy on a tap; if the panel or the button is missing it logs a warning and adds no action.
void ToyButtonTools::fields(eng::Fields& f) {
    f("toyPanel", toyPanel);
    f("thisToyName", thisToyName);
}

void ToyButtonTools::onStart() {
    toyPanel = node().getComponentInParent<ToysPanel>();
    if (!toyPanel) {
        eng::log::warning("ToyButtonTools: " + node().name() + " is not inside a ToysPanel");
        return;
    }
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) {
        eng::log::warning("ToyButtonTools: " + node().name() + " has no button");
        return;
    }
    // The panel handle is read at the moment of the tap, so a panel that is gone by then makes the
    // tap do nothing.
    button->addAction(whileAlive<ToyButtonTools>([](ToyButtonTools& toy) {
        if (ToysPanel* panel = toy.toyPanel.get()) panel->CashToy(toy);
    }));
}

}  // namespace game
