// The press's squash.
#include "game/panels/press_squash.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

// Plays a dip and return of 0.13 s on pointer down. The resting scale is read at each press, and a
// press during a tween is ignored, so a half-squashed size is never taken for the resting one.
void PressSquash::onPointerDown(const eng::PointerEventData&) {
    if (eng::tween::isTweening(&node())) return;
    eng::Node* button = &node();
    const eng::Vec3 rest = button->localScale();
    eng::tween::sequence(this)
        .append(eng::tween::scale(button, {rest.x * kDip, rest.y * kDip, rest.z}, kDipSeconds))
        .append(eng::tween::scale(button, rest, kBackSeconds));
}

void PressSquash::AddTo(eng::Node& button) {
    if (!button.getComponent<PressSquash>()) button.addComponent<PressSquash>();
}

}  // namespace game
