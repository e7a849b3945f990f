// One bin of sweets: hands its taps to the sweets panel.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace game {

class SugarPanel;

// On each bin, beside its Image and Button; thisButtonName is the kind's SugarType name.
class SugarButtonTool final : public eng::Component {
    ENG_COMPONENT(SugarButtonTool)
public:
    std::string thisButtonName;

    void fields(eng::Fields& f) override;
    // Finds the panel among the node's parents and wires the node's button to it.
    void onStart() override;
    void OnButtonClick();

    SugarPanel* panel() const { return sugarPanel.get(); }

private:
    eng::Handle<SugarPanel> sugarPanel;
};

}  // namespace game
