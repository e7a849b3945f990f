// Slides its node into its resting place shortly after the scene starts:
// smoothly, or with a springy overshoot past the resting place and back.
#pragma once

#include "engine/scene/node.h"

namespace game {

class DoTweenTool final : public eng::Component {
    ENG_COMPONENT(DoTweenTool)
public:
    eng::Vec3 normalCurrentPosition{0, 0, 0};  // the resting local position
    float waitTimeToDomove = 0.5f;             // delay before the slide, seconds
    float moveTime = 1.0f;                     // nominal duration T of the slide
    bool isShake = false;                      // overshoot instead of a smooth slide

    void fields(eng::Fields& f) override {
        f("normalCurrentPosition", normalCurrentPosition);
        f("waitTimeToDomove", waitTimeToDomove);
        f("moveTime", moveTime);
        f("isShake", isShake);
    }
    void onStart() override;

private:
    void slide();
};

}  // namespace game
