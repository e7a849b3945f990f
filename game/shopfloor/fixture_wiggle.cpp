// The fixture's wiggle: lean one way, the other, a little back, upright.
#include "game/shopfloor/fixture_wiggle.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

bool FixtureWiggle::isWiggling() const { return eng::tween::isTweening(&node()); }

void FixtureWiggle::onTap(const eng::PointerEventData&) {
    if (isWiggling()) return;
    eng::Node* fixture = &node();
    eng::tween::sequence(this)
        .append(eng::tween::rotateLocal(fixture, {0, 0, kDegrees}, kSwingSeconds))
        .append(eng::tween::rotateLocal(fixture, {0, 0, -kDegrees}, 2 * kSwingSeconds))
        .append(eng::tween::rotateLocal(fixture, {0, 0, 0}, kSwingSeconds));
}

}  // namespace game
