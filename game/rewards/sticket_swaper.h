// Swiping the album's pages with a finger: the strip follows the finger and settles on a page.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// On the album's strip of pages. A pull of more than 150 units turns one page; less settles back.
class SticketSwaper final : public eng::Component,
                            public eng::DragBeginHandler,
                            public eng::DragHandler,
                            public eng::DragEndHandler {
    ENG_COMPONENT(SticketSwaper)
public:
    static constexpr float kTurnPull = 150;
    static constexpr float kSettleSeconds = 0.5f;

    void fields(eng::Fields& f) override;
    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;

    // Where a drag that began at strip x `before` and ended at `x` settles.
    static float SettleX(float before, float x);

private:
    float PointerX(const eng::PointerEventData& e) const;

    float offectX = 0;
    float beforeDragPositionX = 0;
};

}  // namespace game
