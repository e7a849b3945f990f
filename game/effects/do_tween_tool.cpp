// The delayed slide. The overshoot's second move is made after the first, so
// from 0.7 T on it writes last each frame and takes the node over.
#include "game/effects/do_tween_tool.h"

#include "engine/tween/tween.h"
#include "game/core/invoke_tool.h"

namespace game {

void DoTweenTool::onStart() { startRoutine(InvokeTool::InvokeMethord(waitTimeToDomove, [this] { slide(); })); }

void DoTweenTool::slide() {
    eng::Node* n = &node();
    const eng::Vec3 home = normalCurrentPosition;
    if (!isShake) {
        eng::tween::moveLocal(n, home, moveTime).ease(eng::Ease::OutQuad);
        return;
    }
    const eng::Vec3 start = n->localPosition();
    const eng::Vec3 past = home - (start - home) * 0.3f;
    eng::tween::moveLocal(n, past, 0.78f * moveTime);
    eng::tween::moveLocal(n, home, 0.22f * moveTime).delay(0.7f * moveTime);
}

}  // namespace game
