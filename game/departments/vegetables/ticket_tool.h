// The bagged produce on the scale: once the ticket is on it, a tap or a drag sends it into the cart.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// On the bag's node (TakeWeightPanel::itemImage). It takes one tap or drag, and only after SetMove.
class TicketTool final : public eng::Component,
                         public eng::TapHandler,
                         public eng::DragBeginHandler,
                         public eng::DragHandler,
                         public eng::DragEndHandler {
    ENG_COMPONENT(TicketTool)
public:
    static constexpr eng::Vec3 kInTheCart{-441, -378, 0};  // the bag's local position in the cart
    static constexpr float kIntoCartSeconds = 1.0f;

    void fields(eng::Fields& f) override;

    // The bag is labelled: it may go into the cart.
    void SetMove() { isCanMove = true; }
    bool canMove() const { return isCanMove; }

    void onTap(const eng::PointerEventData& e) override;
    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;

private:
    void FollowTheFinger(const eng::PointerEventData& e);
    void IntoTheCart();

    bool isCanMove = false;
};

}  // namespace game
