// The shop floor's drags, slides, limits, walk arrows and footsteps.
#include "game/shopfloor/mian_bg_controler.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/hub/game_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/tool_bool.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/limit_arrow.h"
#include "game/shopfloor/player_controler.h"
#include "game/shopfloor/ui_controler.h"

namespace game {

namespace {
// Moves the shop floor sideways under the shopper: a higher local x is further left along the
// walk. Drags, PlayerMove steps and PlayerGoToPanel walks all write that one x, and onFrame pulls
// it back inside minXPos..maxXPos and fades the arrows by it. The ToolBool flags tie these
// together: a drag needs two of them at its start, and both walks set isCanHandle to true on
// arrival, though nothing here clears it. Footsteps and the shopper's animation start and stop
// with the movement.
constexpr float kDoorWalkStartVolume = 0.17f;
constexpr float kDoorWalkStep = 0.004f;
constexpr float kDoorWalkStepSeconds = 0.1f;
constexpr float kOpenPanelDelay = 0.3f;

AnimationShowControler* animations(eng::World& world) { return world.findComponent<AnimationShowControler>(); }

void play(eng::World& world, PlayerAnim anim) {
    if (AnimationShowControler* a = animations(world)) a->ShowPlayerAnim(anim, -1);
}
}  // namespace

void MianBgControler::fields(eng::Fields& f) {
    f("Ctrl", Ctrl);
    f("walkAudio", walkAudio);
    f("leftButton", leftButton);
    f("rightButton", rightButton);
    f("minXPos", minXPos);
    f("maxXPos", maxXPos);
    f("xPosLerp", xPosLerp);
    f("isCanDray", isCanDray);
    f("playerControler", playerControler);
    f("TheClickPositionX", TheClickPositionX);
}

void MianBgControler::onCreate() { playerControler = world().findComponent<PlayerControler>(); }

void MianBgControler::onStart() { Ctrl = world().findComponent<GameControler>(); }

void MianBgControler::onFrame(float) {
    // Clamped first, because onDrag writes x without limits; the arrows then compare the corrected
    // value. The lowest x is the right end of the walk, so it hides the right arrow.
    ClampToLimits();
    float x = node().localPosition().x;
    ShowArrowForLimit(rightButton.get(), x <= minXPos);
    ShowArrowForLimit(leftButton.get(), x >= maxXPos);
}

void MianBgControler::ClampToLimits() {
    eng::Vec3 p = node().localPosition();
    // std::clamp needs minXPos <= maxXPos.
    float clamped = std::clamp(p.x, minXPos, maxXPos);
    if (clamped != p.x) node().setLocalPosition({clamped, p.y, p.z});
}

// The pointer's x in the floor's layout units, so that the floor follows the finger one to one on
// every screen size.
float MianBgControler::CanvasX(const eng::PointerEventData& e) const {
    return world().camera().screenToCanvasLength(e.screen.x);
}

void MianBgControler::onDragBegin(const eng::PointerEventData& e) {
    // Decided once per drag: a refused drag stays ignored even if the flags change meanwhile, and
    // its end does not stop a walk's sound.
    isCanDray = ToolBool::isCanDragTheMap && ToolBool::isCanHandle;
    if (!isCanDray) return;
    PlayWalkSound();
    // The grip offset in layout units: finger at 500 and floor at -200 give 700, so moving the
    // finger to 450 puts the floor at -250.
    xPosLerp = CanvasX(e) - node().localPosition().x;
    play(world(), PlayerAnim::Ce_TakeBuyingCar);
    TheClickPositionX = e.screen.x;
}

void MianBgControler::onDrag(const eng::PointerEventData& e) {
    if (!isCanDray || e.screen.x == TheClickPositionX) return;
    // The direction is judged against where the drag began, not against the last event.
    if (PlayerControler* player = playerControler.get()) player->SetDirection(e.screen.x < TheClickPositionX);
    eng::Vec3 p = node().localPosition();
    node().setLocalPosition({CanvasX(e) - xPosLerp, p.y, p.z});
}

void MianBgControler::onDragEnd(const eng::PointerEventData&) {
    if (!isCanDray) return;
    StopWalkSound();
    ToolBool::isCanDragTheMap = true;
    play(world(), PlayerAnim::Ce_Idle);
}

void MianBgControler::PlayerMove(bool isLeft) {
    float x = node().localPosition().x;
    float target = x + (isLeft ? kStepDistance : -kStepDistance);
    target = std::max(std::min(target, maxXPos), minXPos);
    // Already at the limit: no tween starts, so no completion would release isCanHandle, and it is
    // done here. The exact test works because the clamp returns the limit itself.
    if (target == x) {
        ToolBool::isCanHandle = true;
        return;
    }
    ToolBool::isCanSeeHellow = false;
    play(world(), PlayerAnim::Ce_TakeBuyingCar);
    PlayWalkSound();
    // A step cut short by a limit still takes the full kStepSeconds.
    eng::tween::moveLocalX(&node(), target, kStepSeconds).owner(this).onComplete(whileAlive<MianBgControler>([](MianBgControler& floor) {
        floor.StopWalkSound();
        ToolBool::isCanSeeHellow = true;
        ToolBool::isCanHandle = true;
        play(floor.world(), PlayerAnim::Ce_Idle);
    }));
}

void MianBgControler::PlayerGoToPanel(float targetX, GamePanel panel) {
    ToolBool::isCanSeeHellow = false;
    play(world(), PlayerAnim::Ce_TakeBuyingCar);
    PlayWalkSound();
    // Time grows with distance, so the shopper walks at the same average speed however far the
    // target is.
    float seconds = std::fabs(node().localPosition().x - targetX) / kWalkSpeed;
    eng::tween::moveLocalX(&node(), targetX, seconds).owner(this).onComplete(whileAlive<MianBgControler>([panel](MianBgControler& floor) {
        ToolBool::isCanHandle = true;
        play(floor.world(), AnimationShowControler::LastAction);
        UIControler* ui = floor.world().findComponent<UIControler>();
        if (ui) ui->PlayPanelScale(panel);
        // Footsteps and isCanSeeHellow wait for the panel to open, 0.3 s after arrival, while
        // isCanHandle is already back.
        floor.startRoutine(InvokeTool::InvokeMethord(kOpenPanelDelay, floor.whileAlive<MianBgControler>([panel](MianBgControler& arrived) {
            arrived.StopWalkSound();
            ToolBool::isCanSeeHellow = true;
            if (UIControler* opener = arrived.world().findComponent<UIControler>()) opener->InitTheGamePanel(panel);
        })));
    }));
}

void MianBgControler::PlayWalkSound() {
    if (eng::SoundSource* steps = walkAudio.get()) steps->play();
}

void MianBgControler::StopWalkSound() {
    if (eng::SoundSource* steps = walkAudio.get()) steps->stop();
}

void MianBgControler::PlayInDoor() {
    if (eng::SoundSource* steps = walkAudio.get()) steps->setVolume(kDoorWalkStartVolume);
    PlayWalkSound();
}

void MianBgControler::PlayRunDownDoor() { startRoutine(RunDownDoor()); }

eng::Routine MianBgControler::RunDownDoor() {
    eng::log::message("开始");
    eng::Handle<eng::SoundSource> steps = walkAudio;
    // The volume climbs 0.004 every 0.1 s, so from PlayInDoor's 0.17 to 0.21 in a second, until it
    // passes maxVol and the steps stop. The source is resolved again after each wait, as it may be
    // gone.
    while (steps.get() && steps.get()->volume <= maxVol) {
        co_await eng::wait(kDoorWalkStepSeconds);
        if (eng::SoundSource* source = steps.get()) source->setVolume(source->volume + kDoorWalkStep);
    }
    eng::log::message("结束");
    StopWalkSound();
}

}  // namespace game
