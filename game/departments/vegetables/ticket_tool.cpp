// The labelled bag into the cart, once.
#include "game/departments/vegetables/ticket_tool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/departments/vegetables/take_weight_panel.h"

namespace game {

// Tap, drag and drag end all lead to one move into the cart, and isCanMove gates them: the bag
// ignores the finger until SetMove.
void TicketTool::fields(eng::Fields& f) { f("isCanMove", isCanMove); }

void TicketTool::onTap(const eng::PointerEventData&) { IntoTheCart(); }

void TicketTool::onDragBegin(const eng::PointerEventData& e) { FollowTheFinger(e); }

void TicketTool::onDrag(const eng::PointerEventData& e) { FollowTheFinger(e); }

void TicketTool::onDragEnd(const eng::PointerEventData&) { IntoTheCart(); }

void TicketTool::FollowTheFinger(const eng::PointerEventData& e) {
    if (isCanMove) node().setPosition({e.world.x, e.world.y, 0});
}

void TicketTool::IntoTheCart() {
    if (!isCanMove) return;
    // Cleared before the tween starts, so a later tap or drag end cannot call Succeed a second
    // time, and FollowTheFinger no longer writes a position against the move.
    isCanMove = false;
    TakeWeightPanel* panel = node().getComponentInParent<TakeWeightPanel>();
    eng::tween::moveLocal(&node(), kInTheCart, kIntoCartSeconds).owner(panel);
    if (panel)
        panel->Succeed();
    else
        eng::log::warning("TicketTool: " + node().name() + " is not on a TakeWeightPanel");
}

}  // namespace game
