// Lets an element be tapped or dragged, with one action run in both cases.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// Added at run time to the element it controls; SetAction must come before the first tap or drag
// ends. The element follows a drag one local unit per screen pixel.
class SwapOrClick final : public eng::Component,
                          public eng::DragBeginHandler,
                          public eng::DragHandler,
                          public eng::DragEndHandler,
                          public eng::TapHandler {
    ENG_COMPONENT(SwapOrClick)
public:
    void fields(eng::Fields& f) override;

    // Stores the action run on a tap or at the end of a drag, and the follow flag.
    void SetAction(std::function<void()> callBack, bool isFollowToHind);
    const std::function<void()>& GetAction() const { return callBack_; }
    bool isDraging() const { return isDraging_; }

    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;
    void onTap(const eng::PointerEventData& e) override;

private:
    void RunAction();
    eng::Vec2 PointerInParent(const eng::PointerEventData& e) const;

    std::function<void()> callBack_;
    bool isFollowToHind_ = false;
    bool isDraging_ = false;
    eng::Vec2 offectPosition_{};  // element position minus pointer position (in the parent's space) when the drag began
};

}  // namespace game
