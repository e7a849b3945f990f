// A bought item at the checkout.
#include "game/rewards/pay_money_script.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/panels/drag_to_tap.h"
#include "game/rewards/checkstand_panel.h"

namespace game {

void PayMoneyScript::onStart() {
    checkPanel = node().getComponentInParent<CheckstandPanel>();
    if (!checkPanel) {
        eng::log::warning("PayMoneyScript: " + node().name() + " is not under a checkout");
        return;
    }
    if (eng::Image* image = node().getComponent<eng::Image>()) image->takesTaps = true;  // the cart's goods ignore taps on the floor
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) button = node().addComponent<eng::Button>();
    node().addComponent<DragToTap>()->target = checkPanel->node().find("Scanner");  // dragged onto the scanner: a tap
    button->addAction(whileAlive<PayMoneyScript>([](PayMoneyScript& pay) {
        if (CheckstandPanel* panel = pay.checkPanel.get()) panel->OnButtonClick(pay);
    }));
}

}  // namespace game
