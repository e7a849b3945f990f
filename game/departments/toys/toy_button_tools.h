// One soft toy in the claw machine: hands its taps to the panel.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace game {

class ToysPanel;

// On each toy in the machine, beside its Image and Button; thisToyName is its ToyType name. Toys in
// the machine overlap, so each takes its taps through a child area of its own, clear of its
// neighbours'; a tap there reaches the toy's button.
class ToyButtonTools final : public eng::Component {
    ENG_COMPONENT(ToyButtonTools)
public:
    std::string thisToyName;

    void fields(eng::Fields& f) override;
    // Finds the panel among the node's parents and wires the node's button to ToysPanel::CashToy.
    void onStart() override;

    ToysPanel* panel() const { return toyPanel.get(); }

private:
    eng::Handle<ToysPanel> toyPanel;
};

}  // namespace game
