// The diagnostic tap-or-drag component.
#include "game/startup/test_call_back.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/panels/swap_or_click.h"

namespace game {

// Logs a fixed message through a SwapOrClick that it adds to its own node on start.
void TestCallBack::onStart() {
    SwapOrClick* input = node().addComponent<SwapOrClick>();
    input->SetAction([] { eng::log::message("需要调用的方法"); }, true);
}

}  // namespace game
