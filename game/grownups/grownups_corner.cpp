// Hold to open: the grown-ups' corner button.
#include "game/grownups/grownups_corner.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace game {

// Times how long the button is held and makes the grown-ups' panel when the time reaches
// kHoldSeconds. A press starts the count, onFrame adds to it and fills the ring, and a lifted
// finger, a lost pointer or a completed hold all reset it through StopHolding. While the panel is
// open a press starts no count.
void GrownUpsCorner::fields(eng::Fields& f) {
    f.required("holdRing", holdRing);
    f.required("panelParent", panelParent);
}

void GrownUpsCorner::onPointerDown(const eng::PointerEventData&) {
    if (PanelOpen()) return;
    holding_ = true;
    held_ = 0;
}

void GrownUpsCorner::StopHolding() {
    holding_ = false;
    held_ = 0;
    if (eng::Image* ring = holdRing.get()) ring->fillAmount = 0;
}

void GrownUpsCorner::onFrame(float dt) {
    if (!holding_) return;
    if (!world().pointer().held()) {  // the finger went away without an up reaching us
        StopHolding();
        return;
    }
    held_ += dt;
    // Half a second of the two gives a fill of 0.25; the cap keeps a last frame that overshoots,
    // say to 2.03 s, at a full ring.
    if (eng::Image* ring = holdRing.get()) ring->fillAmount = std::min(held_ / kHoldSeconds, 1.0f);
    if (held_ >= kHoldSeconds) {
        // Reset first, so that the same long press does not go on counting and ask for the panel
        // again.
        StopHolding();
        OpenPanel();
    }
}

void GrownUpsCorner::OpenPanel() {
    eng::Node* parent = panelParent.get();
    if (!parent || PanelOpen()) return;
    eng::Node* panel = eng::instantiate(world(), kPanelTemplate, parent);
    if (!panel) {
        eng::log::warning(std::string("GrownUpsCorner: no panel template \"") + kPanelTemplate + "\"");
        return;
    }
    // The panel destroys its own node on closing; this handle then yields null, and the corner can
    // be held again.
    panel_ = panel;
    eng::log::message("grown-ups' corner: asking the sum");
}

}  // namespace game
