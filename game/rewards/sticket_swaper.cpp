// Page swipes. The pointer is taken in the strip's parent space, so the strip follows the finger one
// to one on every screen.
#include "game/rewards/sticket_swaper.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/rewards/stickers_panel.h"

namespace game {

void SticketSwaper::fields(eng::Fields& f) {
    f("offectX", offectX);
    f("beforeDragPositionX", beforeDragPositionX);
}

float SticketSwaper::PointerX(const eng::PointerEventData& e) const {
    const eng::Node* parent = node().parent();
    return (parent ? parent->worldMatrix().inverse().apply(e.world) : e.world).x;
}

// Measures the pull from the page where the drag began, so one drag turns one page at most. From
// -1112 to -1300 the pull is 188, giving -2224; a pull of exactly 150 goes back. The last lookup
// clamps: from 0 to 200 the target 1112 becomes 0.
float SticketSwaper::SettleX(float before, float x) {
    float s = StickersPanel::NearestPageX(before);
    float d = s - x;
    float target = s;
    if (d > kTurnPull) target = s - StickersPanel::kPageWidth;
    else if (d < -kTurnPull) target = s + StickersPanel::kPageWidth;
    return StickersPanel::NearestPageX(target);
}

void SticketSwaper::onDragBegin(const eng::PointerEventData& e) {
    float x = node().localPosition().x;
    beforeDragPositionX = x;
    // Keeps the grip point: without this offset the strip would jump to the finger on the first
    // move.
    offectX = PointerX(e) - x;
}

void SticketSwaper::onDrag(const eng::PointerEventData& e) {
    node().setLocalPosition({PointerX(e) - offectX, 0, node().localPosition().z});
}

void SticketSwaper::onDragEnd(const eng::PointerEventData& e) {
    // Applies the release position first, since the settling page is judged from the strip's x.
    onDrag(e);
    beforeDragPositionX = SettleX(beforeDragPositionX, node().localPosition().x);
    eng::tween::moveLocalX(&node(), beforeDragPositionX, kSettleSeconds).owner(this);
}

}  // namespace game
