// One produce button of the scale: it pulses now and then until the right one is pressed, and a
// wrong one wobbles.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/tween/tween_ref.h"

namespace game {

// On each scale button beside its Image; thisVegetableName is a bagged produce name set in the
// template. The buttons take their turn to pulse in sibling order.
class VegetableScaleTool final : public eng::Component {
    ENG_COMPONENT(VegetableScaleTool)
public:
    static constexpr float kFirstPulseSeconds = 2.0f;
    static constexpr float kPulseSpacingSeconds = 0.8f;  // between neighbouring buttons
    static constexpr float kPulseEverySeconds = 5.0f;

    std::string thisVegetableName;

    void fields(eng::Fields& f) override;
    // Adds (or takes) the button, wires it and starts the pulses.
    void onStart() override;

    // No more pulses; the one under way ends as it is.
    void SetStatic() { isAnim = true; }
    bool pulses() const { return !isAnim; }
    // The wrong-button wobble with ChooseError.
    void ShowNoAnim();
    // The button takes no more presses.
    void Disable();

private:
    eng::Routine Pulses();
    void Pulse();
    void Choose();

    bool isAnim = false;
    eng::SequenceRef wobble_;
};

}  // namespace game
