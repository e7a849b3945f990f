// Dragging follows the pointer in world space; release tweens the node home.
#include "game/demo/demo_draggable.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace game {

void DemoDraggable::onDragBegin(const eng::PointerEventData& e) {
    // A spring-back from the last release may still be running and would pull the node away from
    // the pointer.
    eng::tween::kill(&node(), true);
    home_ = node().localPosition();
    // Keeps the grabbed point under the pointer: a node at (5, 3) grabbed at (4, 3) gives (1, 0),
    // so a pointer at (7, 3) puts it at (8, 3).
    grabOffset_ = node().position().xy() - e.world;
    eng::tween::scale(&node(), 1.15f, 0.1f);
}

void DemoDraggable::onDrag(const eng::PointerEventData& e) {
    eng::Vec2 to = e.world + grabOffset_;
    node().setPosition({to.x, to.y, node().position().z});
}

void DemoDraggable::onDragEnd(const eng::PointerEventData&) {
    eng::Audio::instance().playOneShot("AudioAsstes/ItemFlying", 1.0f);
    eng::tween::moveLocal(&node(), home_, 0.4f).ease(eng::Ease::OutBack);
    eng::tween::scale(&node(), 1.0f, 0.2f);
}

}  // namespace game
