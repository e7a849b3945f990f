// The door to the grown-ups' corner: a small button in a corner of the title. It opens only after
// it has been held down for two seconds (a ring fills while it is held; lifting the finger empties
// it), and then asks a sum (GrownUpsPanel). A child's taps, however many, never hold it that long.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class GrownUpsCorner final : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
    ENG_COMPONENT(GrownUpsCorner)
public:
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr const char* kPanelTemplate = "GrownUps/GrownUpsPanel";

    eng::Handle<eng::Image> holdRing;  // radial fill that shows how long it has been held
    eng::Handle<eng::Node> panelParent;  // where the panel is made

    void fields(eng::Fields& f) override;
    void onFrame(float dt) override;
    void onPointerDown(const eng::PointerEventData&) override;
    void onPointerUp(const eng::PointerEventData&) override { StopHolding(); }

    // True while the grown-ups' panel made by this corner is open.
    bool PanelOpen() const { return panel_.get() != nullptr; }

private:
    void StopHolding();
    void OpenPanel();

    bool holding_ = false;
    float held_ = 0;
    eng::Handle<eng::Node> panel_;
};

}  // namespace game
