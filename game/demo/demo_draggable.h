// Lets the child drag a node around the demo scene; it springs back to where
// it started when let go.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

class DemoDraggable final : public eng::Component, public eng::DragBeginHandler, public eng::DragHandler,
                            public eng::DragEndHandler {
    ENG_COMPONENT(DemoDraggable)
public:
    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;

private:
    eng::Vec3 home_{};
    eng::Vec2 grabOffset_{};
};

}  // namespace game
