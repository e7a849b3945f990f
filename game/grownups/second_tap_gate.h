// A second tap for the home button, when the grown-ups' corner asks for it: the first tap pulses
// the button and lets the next tap within a few seconds through; without the setting every tap
// goes through.
#pragma once

#include "engine/scene/component.h"

namespace game {

class SecondTapGate final : public eng::Component {
    ENG_COMPONENT(SecondTapGate)
public:
    static constexpr float kWindowSeconds = 3.0f;

    // True when this tap may go on.
    bool Pass();

private:
    bool armed_ = false;
};

}  // namespace game
