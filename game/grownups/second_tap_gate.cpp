// The home button's second tap.
#include "game/grownups/second_tap_gate.h"

#include "engine/scene/node.h"
#include "engine/tween/pulse.h"
#include "game/core/invoke_tool.h"
#include "game/core/grownup_settings.h"

namespace game {
namespace {

// Holds back the first tap with a pulse and arms the gate, so that a further tap within
// kWindowSeconds passes.
const eng::tween::Pulse kAskAgain{{1.15f, 0.12f}, {0.95f, 0.1f}, {1.0f, 0.1f}};

}  // namespace

bool SecondTapGate::Pass() {
    if (!grownups::HomeNeedsSecondTap() || armed_) return true;
    armed_ = true;
    // A running pulse is left alone, since localScale() would then be a size from the middle of
    // it.
    if (!eng::tween::isTweening(this)) eng::tween::pulse(this, &node(), node().localScale(), kAskAgain);
    // Only this delayed call disarms the gate; a tap that passes leaves it armed.
    startRoutine(InvokeTool::InvokeMethord(kWindowSeconds, [this] { armed_ = false; }));
    return false;
}

}  // namespace game
