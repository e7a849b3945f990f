// Tap-or-drag: the element follows the finger and runs its action once on release.
#include "game/panels/swap_or_click.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace game {

// Turns a tap or a drag on this component's node into a run of the stored callback. onDragBegin
// saves an offset, onDrag moves the element with it, and both onDragEnd and onTap lead to
// RunAction, which logs a warning when SetAction has given it nothing to run.
void SwapOrClick::fields(eng::Fields& f) {
    f("isFollowToHind", isFollowToHind_);
    f("isDraging", isDraging_);
    f("offectPosition", offectPosition_);
}

void SwapOrClick::SetAction(std::function<void()> callBack, bool isFollowToHind) {
    callBack_ = std::move(callBack);
    isFollowToHind_ = isFollowToHind;
}

// The pointer in the element's parent's space, so the element follows the finger one to one on
// every screen size and canvas scale.
eng::Vec2 SwapOrClick::PointerInParent(const eng::PointerEventData& e) const {
    const eng::Node* parent = node().parent();
    return parent ? parent->worldMatrix().inverse().apply(e.world) : e.world;
}

void SwapOrClick::onDragBegin(const eng::PointerEventData& e) {
    isDraging_ = true;
    eng::Vec3 at = node().localPosition();
    offectPosition_ = eng::Vec2{at.x, at.y} - PointerInParent(e);
}

void SwapOrClick::onDrag(const eng::PointerEventData& e) {
    eng::Vec2 to = PointerInParent(e) + offectPosition_;
    node().setLocalPosition({to.x, to.y, 0});
}

void SwapOrClick::onDragEnd(const eng::PointerEventData&) {
    isDraging_ = false;
    RunAction();
}

void SwapOrClick::onTap(const eng::PointerEventData&) {
    if (!isDraging_) RunAction();
}

void SwapOrClick::RunAction() {
    if (callBack_)
        callBack_();
    else
        eng::log::warning("SwapOrClick: " + node().name() + " has no action set");
}

}  // namespace game
