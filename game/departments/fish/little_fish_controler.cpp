// The decorative swimmer's path.
#include "game/departments/fish/little_fish_controler.h"

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/departments/fish/swim.h"

namespace game {

// Swims towards a target each frame until it is near, then picks another point of the path and
// turns to it, with the movement itself done by the swim functions.
void LittleFishControler::fields(eng::Fields& f) {
    f("fish", fish);
    f("fishMovePath", fishMovePath);
    f("targetPosition", targetPosition);
    f("speed", speed);
    f("isPangXie", isPangXie);
}

void LittleFishControler::onStart() {
    // Replaces whatever the template stored in this field.
    fish = node().getComponent<eng::Armature>();
    if (!fish) eng::log::warning("LittleFishControler: " + node().name() + " has no armature");
}

void LittleFishControler::onFrame(float dt) {
    // The frame of arrival only chooses and turns; movement resumes on the next one. With an empty
    // path the old target comes back, so the swimmer rests there.
    if (swim::IsNear(node(), targetPosition)) {
        targetPosition = swim::RandomPoint(fishMovePath, world().random(), targetPosition);
        ChangeFaceTo(targetPosition);
    } else {
        swim::StepTowards(node(), targetPosition, speed, dt);
    }
}

void LittleFishControler::ChangeFaceTo(eng::Vec2 targetPos) { swim::Face(node(), swim::FacingSign(node(), targetPos, isPangXie)); }

}  // namespace game
