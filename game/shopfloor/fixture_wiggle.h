// A fixture of the shop floor (the claw machine, a shelf, the fridge...) that answers a child's tap
// with a small wiggle besides the tap's click. It opens nothing: the signs do that.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// On each fitting of "Shop/Floor". A drag over it still scrolls the floor (it takes no drag), and a
// tap while it wiggles is not stacked on the wiggle.
class FixtureWiggle final : public eng::Component, public eng::TapHandler {
    ENG_COMPONENT(FixtureWiggle)
public:
    static constexpr float kDegrees = 3;           // how far it leans each way
    static constexpr float kSwingSeconds = 0.08f;  // each lean; four of them, the last back upright

    void fields(eng::Fields&) override {}
    void onTap(const eng::PointerEventData& e) override;
    bool isWiggling() const;
};

}  // namespace game
