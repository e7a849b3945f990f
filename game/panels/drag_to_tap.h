// Lets a child drag a tappable thing to where it goes: a drag that ends over the target counts as
// the tap, one that ends anywhere else springs back to where the thing lay. Taps work as before.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {
class Node;
}

namespace game {

// On a node with a Button (added in a template or at run time). The node follows the finger; on
// release over `target`'s rect the Button is pressed as a tap would press it, and when that starts
// no motion of the node's own (a refused or wrong choice), it springs back too. A node already in
// motion (flying, being scanned) is not picked up.
class DragToTap final : public eng::Component,
                        public eng::DragBeginHandler,
                        public eng::DragHandler,
                        public eng::DragEndHandler {
    ENG_COMPONENT(DragToTap)
public:
    static constexpr float kSpringSeconds = 0.25f;
    static constexpr int kDraggedSortingOrder = 40;  // above every panel's own layers

    eng::Handle<eng::Node> target;  // where a drag counts as the tap (its RectSize)

    void fields(eng::Fields& f) override;

    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;

    bool isDragging() const { return dragging_; }
    // True when the screen point lies over the target's rect.
    bool OverTarget(eng::ScreenPoint at) const;

private:
    eng::Vec2 PointerInParent(const eng::PointerEventData& e) const;
    void SpringBack();

    // While dragged the node is drawn above everything and not clipped by the masks around it; a
    // spring back gives it its own drawing again.
    void Lift();
    void Lower();

    bool dragging_ = false;
    eng::Vec3 home_{};      // the local position the drag began from
    eng::Vec2 grab_{};      // node position minus pointer, in the parent's space
    struct Drawing {
        bool hadLayer = false, overrideSorting = false, maskable = true;
        int sortingOrder = 0;
    } drawing_;
};

}  // namespace game
