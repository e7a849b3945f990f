// One bubble rising from where it was made: it grows, swings from side to side on its way up, fades
// and removes itself after 3.5 s.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Image;
}

namespace game {

// On the root of the bubble template ("Fishes/PaoPao"), beside its Image.
class paopaoShowAnim final : public eng::Component {
    ENG_COMPONENT(paopaoShowAnim)
public:
    static constexpr float kStartScale = 50;
    static constexpr float kEndScale = 120;
    static constexpr float kGrowSeconds = 2.5f;
    static constexpr int kSteps = 5;
    static constexpr float kFadeFrom = 1.0f;
    static constexpr float kFadeSeconds = 1.5f;

    int offect = 70;        // sideways swing and rise per step
    float timer = 0.7f;     // each step
    eng::Handle<eng::Image> sr;  // its own image, taken when it starts

    void fields(eng::Fields& f) override;
    void onStart() override;
};

}  // namespace game
