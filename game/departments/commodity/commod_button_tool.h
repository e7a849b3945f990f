// One household item on the daily-goods shelf: hands its taps to the panel, fades out and sends a
// copy of itself to the wanted picture.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class FadeGroup;
}

namespace game {

class CommodityPanel;

// On each shelf item, beside its Image, Button and FadeGroup; thisButtonName is its CommodType name.
class CommodButtonTool final : public eng::Component {
    ENG_COMPONENT(CommodButtonTool)
public:
    std::string thisButtonName;

    void fields(eng::Fields& f) override;
    // Takes the node's fade group, finds the panel among the node's parents and wires the button.
    void onStart() override;

    // The item vanishes in CommodityPanel::kFadeOutSeconds, then its copy flies (ClickThisAnim).
    void FadeOutAndFly();
    // The flight: a copy laid over the item flies to the wanted picture; on arrival the item fades
    // back, the copy goes a moment later and the panel judges the item.
    void ClickThisAnim();

    CommodityPanel* panel() const { return commodPanel.get(); }

private:
    void OnArrival(eng::Handle<eng::Node> copy);

    eng::Handle<CommodityPanel> commodPanel;
    eng::Handle<eng::FadeGroup> cg;
};

}  // namespace game
