// The list bar's icon strip follows a dragging finger sideways, within the bar's limits.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// On the icon strip, below the node of DirectionUIControler. No inertia, no snapping to slots.
class HorizontalSwap final : public eng::Component, public eng::DragBeginHandler, public eng::DragHandler {
    ENG_COMPONENT(HorizontalSwap)
public:
    float offectX = 0;  // the finger's x minus the strip's local x when the drag began
    float minPosX = 0;  // lowest local x; copied from the bar on the first drag
    float maxPosX = 0;  // highest local x; copied from the bar on the first drag

    void fields(eng::Fields& f) override {
        f("offectX", offectX);
        f("minPosX", minPosX);
        f("maxPosX", maxPosX);
    }

    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;

    // Copies the limits from the DirectionUIControler above the strip; false (logged) without one.
    bool InitThePoss();

private:
    float PointerX(const eng::PointerEventData& e) const;
};

}  // namespace game
