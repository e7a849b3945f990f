// A cloud that fades in and then drifts sideways for ever, wrapping between
// two local x limits.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace game {

class CloudAnim final : public eng::Component {
    ENG_COMPONENT(CloudAnim)
public:
    eng::Vec2 volectity{0, 0};  // drift velocity; ×0.05 gives world units per second
    int minPosX = -730;         // left wrap limit (local x)
    int maxPosX = 710;          // right wrap limit (local x)

    void fields(eng::Fields& f) override {
        f("volectity", volectity);
        f("minPosX", minPosX);
        f("maxPosX", maxPosX);
    }
    void onStart() override;
    void onFrame(float dt) override;

private:
    eng::Handle<eng::Image> image_;
};

}  // namespace game
