// Going home through the second tap.
#include "game/grownups/go_home.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/grownups/second_tap_gate.h"

namespace game {
namespace {
// Loads the title scene once the button's SecondTapGate lets the tap through.
constexpr int kTitleScene = 1;
}  // namespace

void GoHome(eng::Node& button) {
    SecondTapGate* gate = button.getComponent<SecondTapGate>();
    // The gate stays on the button, because it is what remembers the first tap.
    if (!gate) gate = button.addComponent<SecondTapGate>();
    if (!gate->Pass()) return;
    button.world().loadScene(kTitleScene);
}

}  // namespace game
