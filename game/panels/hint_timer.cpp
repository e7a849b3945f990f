// The repeated hint.
#include "game/panels/hint_timer.h"

#include "engine/scene/node.h"
#include "game/panels/show_hind_click_class.h"

namespace game {

// Adds up time only while there is a target; without one the count is held, not reset, so the wait
// resumes where it stopped.
void HintTimer::Tick(float dt, const eng::Node* target, eng::Node& handParent) {
    if (!target) return;
    elapsed_ += dt;
    if (elapsed_ < interval_) return;
    elapsed_ = 0;
    eng::Vec3 at = target->position();
    ShowHindClickClass::ClickGruid({at.x, at.y}, &handParent);
}

}  // namespace game
