// A creature's swimming, its hint pulse and its reactions to the net.
#include "game/departments/fish/fish_anim_tool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/invoke_tool.h"
#include "game/departments/fish/fish_panel.h"
#include "game/departments/fish/swim.h"

namespace game {

void FishAnimTool::fields(eng::Fields& f) {
    f("fishType", fishType);
    f("fishMovePath", fishMovePath);
    f("isPangXie", isPangXie);
    f("targetPosition", targetPosition);
    f("speed", speed);
}

void FishAnimTool::onStart() {
    // Derived from fishType, so a value loaded through fields() does not count.
    isPangXie = fishType == FishType::PangXie;
    // Read before any pulse can change it, as Pulse() measures its growth from this size and
    // returns to it.
    restScaleY_ = node().localScale().y;
    if (fishMovePath.empty()) eng::log::warning("FishAnimTool: " + node().name() + " has no path; it stays");
    ChooseNextTarget();
}

void FishAnimTool::onFrame(float dt) {
    // A frame that finds the creature at its target only picks the next point; the first step
    // towards it comes a frame later.
    if (swim::IsNear(node(), targetPosition))
        ChooseNextTarget();
    else
        swim::StepTowards(node(), targetPosition, speed, dt);
    swim::Face(node(), facing_);  // the hint pulse changes y alone; x follows
}

void FishAnimTool::ChooseNextTarget() {
    eng::Vec3 at = node().localPosition();
    targetPosition = swim::RandomPoint(fishMovePath, world().random(), {at.x, at.y});
    ChangeFaceTo(targetPosition);
}

void FishAnimTool::ChangeFaceTo(eng::Vec2 targetPos) {
    // Kept in facing_ because onFrame() applies it again each frame.
    facing_ = swim::FacingSign(node(), targetPos, isPangXie);
    swim::Face(node(), facing_);
}

eng::Node* FishAnimTool::take() const { return node().find("Take"); }

void FishAnimTool::TakeDamage() {
    eng::Node* stars = take();
    if (!stars) {
        eng::log::warning("FishAnimTool: " + node().name() + " has no \"Take\" child");
        return;
    }
    stars->setActive(true);
    eng::Handle<eng::Node> shown(stars);
    startRoutine(InvokeTool::InvokeMethord(kTakeSeconds, [shown] {
        if (eng::Node* n = shown.get()) n->setActive(false);
    }));
}

void FishAnimTool::FishDropNet() {
    // The end point is fixed at the call: from y 100 the creature drops to -50. It then picks a
    // new point, so that it turns and swims from where it landed.
    eng::tween::moveLocalY(&node(), node().localPosition().y - kDropDistance, kReactSeconds).owner(this).onComplete(callback(&FishAnimTool::ChooseNextTarget));
}

void FishAnimTool::OnFishOutNet() {
    // From x 200 the creature darts to -150. The panel is told only when the dart is over, so the
    // next cast waits for the full 0.3 s.
    eng::tween::moveLocalX(&node(), node().localPosition().x - kEscapeDistance, kReactSeconds).owner(this).onComplete(whileAlive<FishAnimTool>([](FishAnimTool& fish) {
        fish.ChooseNextTarget();
        if (FishPanel* panel = fish.node().getComponentInParent<FishPanel>()) panel->OnCatchLetGo();
    }));
}

void FishAnimTool::Pulse() {
    eng::Node* self = &node();
    hint_.kill();  // a hint still running starts again from the rest size
    // Killing the tween leaves the height where it was, so it is set back first. With a rest
    // height of 0.5 each pulse rises to 0.9 and returns to 0.5, however often it is called. The x
    // scale is left alone because it carries the facing.
    self->setLocalScale({self->localScale().x, restScaleY_, self->localScale().z});
    hint_ = eng::tween::sequence(this)
        .append(eng::tween::scaleY(self, restScaleY_ * kHintGrow, kHintHalfSeconds))
        .append(eng::tween::scaleY(self, restScaleY_, kHintHalfSeconds));
}

}  // namespace game
