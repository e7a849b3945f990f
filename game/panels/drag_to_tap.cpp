// Drag to where it goes, or spring back.
#include "game/panels/drag_to_tap.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

namespace game {

// Turns a drag into a press of the node's Button. The begin event records where the node lay and
// how far the pointer was from it, then raises its drawing; each move repositions it; the release
// presses the Button when the pointer is over the target. dragging_ is set only when a drag is
// accepted, so the later events of a refused drag do nothing. Lower runs when the spring back
// ends, not at the release.
void DragToTap::fields(eng::Fields& f) { f("target", target); }

// localPosition is measured in the parent's space, so the world pointer goes through the inverse
// of the parent's matrix; with no parent the two spaces are the same.
eng::Vec2 DragToTap::PointerInParent(const eng::PointerEventData& e) const {
    const eng::Node* parent = node().parent();
    return parent ? parent->worldMatrix().inverse().apply(e.world) : e.world;
}

void DragToTap::onDragBegin(const eng::PointerEventData& e) {
    if (eng::tween::isTweening(&node())) return;  // flying or being scanned: not the child's to move
    const eng::Button* button = node().getComponent<eng::Button>();
    if (!button || !button->acceptsTaps()) return;
    dragging_ = true;
    home_ = node().localPosition();
    eng::Vec2 at{home_.x, home_.y};
    // Keeps the node from jumping to the finger: node at (100, 50) and pointer at (90, 45) give
    // (10, 5), so a pointer at (200, 45) later puts the node at (210, 50).
    grab_ = at - PointerInParent(e);
    Lift();
}

void DragToTap::onDrag(const eng::PointerEventData& e) {
    if (!dragging_) return;
    eng::Vec2 to = PointerInParent(e) + grab_;
    node().setLocalPosition({to.x, to.y, home_.z});
}

void DragToTap::onDragEnd(const eng::PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    eng::Handle<DragToTap> self(this);
    if (OverTarget(e.screen)) {
        if (eng::Button* button = node().getComponent<eng::Button>()) button->press();
        if (!self) return;  // the tap may have taken the node away
    }
    if (!eng::tween::isTweening(&node())) SpringBack();
}

bool DragToTap::OverTarget(eng::ScreenPoint at) const {
    const eng::Node* place = target.get();
    const eng::RectSize* rect = place ? place->getComponent<eng::RectSize>() : nullptr;
    if (!rect || !place->activeInHierarchy()) return false;
    eng::Vec2 local = place->worldMatrix().inverse().apply(world().camera().screenToWorld(at));
    return rect->contains(local);
}

void DragToTap::SpringBack() {
    // The layer and mask come back only on arrival, so the node stays on top on its way. While
    // this tween runs onDragBegin refuses a new drag, so home_ and drawing_ are not overwritten
    // with values from mid-flight.
    eng::tween::moveLocal(&node(), home_, kSpringSeconds).owner(this).onComplete(callback(&DragToTap::Lower));
}

void DragToTap::Lift() {
    eng::DrawingLayer* layer = node().getComponent<eng::DrawingLayer>();
    // Noted before a layer is added, because Lower destroys only a layer that was made here.
    drawing_.hadLayer = layer != nullptr;
    if (!layer) layer = node().addComponent<eng::DrawingLayer>();
    drawing_.overrideSorting = layer->overrideSorting;
    drawing_.sortingOrder = layer->sortingOrder;
    layer->overrideSorting = true;
    layer->sortingOrder = kDraggedSortingOrder;
    if (eng::Image* image = node().getComponent<eng::Image>()) {
        drawing_.maskable = image->maskable;
        image->maskable = false;
    }
}

void DragToTap::Lower() {
    eng::DrawingLayer* layer = node().getComponent<eng::DrawingLayer>();
    if (layer && layer->sortingOrder == kDraggedSortingOrder) {  // a choice that set its own order keeps it
        if (!drawing_.hadLayer) {
            layer->destroy();
        } else {
            layer->overrideSorting = drawing_.overrideSorting;
            layer->sortingOrder = drawing_.sortingOrder;
        }
    }
    if (eng::Image* image = node().getComponent<eng::Image>()) image->maskable = drawing_.maskable;
}

}  // namespace game
