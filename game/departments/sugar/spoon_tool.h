// The sweets spoon: it follows a drag, and a tap or the end of a drag pours or refills it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// On the spoon of the sweets panel. Does nothing while the spoon moves (ToolBool::isSugarCanClick).
class SpoonTool final : public eng::Component,
                        public eng::DragBeginHandler,
                        public eng::DragHandler,
                        public eng::DragEndHandler,
                        public eng::TapHandler {
    ENG_COMPONENT(SpoonTool)
public:
    eng::Vec2 LocaPos;  // the spoon's local position when a drag began or when it was tapped
    bool isDraging = false;

    void fields(eng::Fields& f) override;
    // The spoon's rest is where it first stands: a pour begun from a jar before the spoon was ever
    // touched brings it back there.
    void onStart() override { KeepPlace(); }
    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;
    void onTap(const eng::PointerEventData& e) override;

private:
    void KeepPlace();
    void TellThePanel();
};

}  // namespace game
