// Cloud fade-in and drift with wrap-around.
#include "game/effects/cloud_anim.h"

#include "engine/tween/tween.h"

namespace game {

// Fades the cloud in from transparent, then drifts it in world space each frame and wraps it by
// its local x.
void CloudAnim::onStart() {
    node().setAmbientMotion(true);
    image_ = node().getComponent<eng::Image>();
    if (eng::Image* image = image_.get()) {
        image->color = {1, 1, 1, 0};
        eng::tween::fade(image, 1.0f, 3.0f);
    }
}

void CloudAnim::onFrame(float dt) {
    eng::Node& n = node();
    eng::Vec3 p = n.position();
    n.setPosition({p.x + volectity.x * 0.05f * dt, p.y + volectity.y * 0.05f * dt, p.z});
    eng::Vec3 local = n.localPosition();
    // With the default limits a cloud at local x 711 jumps to -730. The comparisons are strict, so
    // landing exactly on one limit does not throw it back to the other.
    if (local.x > static_cast<float>(maxPosX)) n.setLocalPosition({static_cast<float>(minPosX), local.y, 0});
    local = n.localPosition();
    if (local.x < static_cast<float>(minPosX)) n.setLocalPosition({static_cast<float>(maxPosX), local.y, 0});
}

}  // namespace game
