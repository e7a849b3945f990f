// The single bubble's rise.
#include "game/departments/fish/paopao_show_anim.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

// Plays a bubble's whole life from onStart: growing, swinging upwards and fading run side by side,
// and the end of the swinging destroys the node.
void paopaoShowAnim::fields(eng::Fields& f) {
    f("offect", offect);
    f("timer", timer);
    f("sr", sr);
}

void paopaoShowAnim::onStart() {
    sr = node().getComponent<eng::Image>();
    eng::Node* self = &node();
    self->setLocalScale({kStartScale, kStartScale, kStartScale});
    eng::tween::scale(self, kEndScale, kGrowSeconds).owner(this);
    eng::SequenceRef rise = eng::tween::sequence(this);
    for (int step = 1; step <= kSteps; ++step) {
        float side = step % 2 == 1 ? -static_cast<float>(offect) : static_cast<float>(offect);
        // Targets are absolute local positions, so the path is laid out from the parent's origin.
        // With offect 70 it runs (-70, 70), (70, 140), (-70, 210), (70, 280), (-70, 350).
        rise.append(eng::tween::moveLocal(self, {side, static_cast<float>(step * offect), 0}, timer));
    }
    if (eng::Image* image = sr.get())
        rise.insert(kFadeFrom, eng::tween::fade(image, 0, kFadeSeconds));
    else
        eng::log::warning("paopaoShowAnim: the bubble has no image to fade");
    eng::Handle<eng::Node> bubble(self);
    rise.onComplete([bubble] {
        if (eng::Node* n = bubble.get()) n->destroy();
    });
}

}  // namespace game
