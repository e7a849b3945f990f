// The shopper's views, turning, greeting and walk commands.
#include "game/shopfloor/player_controler.h"

#include <array>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/department_facts.h"
#include "game/hub/game_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/mian_bg_controler.h"
#include "game/shopfloor/shopper_outfit.h"

namespace game {

namespace {
// Drives the shopper figure: which of its two armatures shows, which way it faces, when it greets
// and where it walks. A walk command needs the shared flag ToolBool::isCanHandle, lowers it, turns
// the figure and leaves the slide to the floor; once the floor has the command, the flag stays
// down when the method returns. onStart looks up the armatures, the floor and the holder that the
// other methods reach through handles.
constexpr float kFacingScale = 0.961f;
constexpr float kCartChoiceDelay = 6;
constexpr float kGreetingSeconds = 1.83f;

AnimationShowControler* animations(eng::World& world) { return world.findComponent<AnimationShowControler>(); }
}  // namespace

float PlayerControler::DepartmentFloorX(GamePanel panel) {
    const DepartmentFacts* facts = FactsOf(panel);
    // The fallback 0 is also an ordinary floor position, so it cannot serve as an error sign;
    // PlayerGoToPanel tests IsDepartment before it asks.
    return facts ? facts->floorX : 0;
}

void PlayerControler::fields(eng::Fields& f) {
    f("Ctrl", Ctrl);
    f("playerZheng", playerZheng);
    f("playerCe", playerCe);
    f("bgControler", bgControler);
    f("playerState", playerState);
    f("carHolderTransform", carHolderTransform);
    f("car", car);
    f("timer", timer);
    f("maxTimer", maxTimer);
    f("playerHolder", playerHolder);
}

void PlayerControler::onStart() {
    Ctrl = world().findComponent<GameControler>();
    eng::Node* zheng = node().find("Players/PlayerZheng");
    eng::Node* ce = node().find("Players/PlayerCe");
    if (zheng) playerZheng = zheng->getComponent<eng::Armature>();
    if (ce) playerCe = ce->getComponent<eng::Armature>();
    if (!zheng || !ce) eng::log::error("PlayerControler: \"Players/PlayerZheng\" or \"Players/PlayerCe\" is missing");
    // Sets the side view directly, in step with playerState's default. SetThePlayerState would
    // return at once for a view that is already current.
    if (zheng) zheng->setActive(false);
    if (ce) ce->setActive(true);
    if (AnimationShowControler* a = animations(world())) a->ShowSceneAnim(ScenceAnim::InToGame);
    startRoutine(InvokeTool::InvokeMethord(kCartChoiceDelay, [this] {
        if (AnimationShowControler* a = animations(world())) a->ShowSceneAnim(ScenceAnim::ShoppingCarShakeScale);
    }));
    bgControler = world().findComponent<MianBgControler>();
    playerHolder = node().find("Players");
}


eng::Armature* PlayerControler::NowPlayer() const {
    return playerState == PlayerStates::PlayerCe ? playerCe.get() : playerZheng.get();
}

void PlayerControler::onFrame(float dt) {
    // Only the frame in which a press starts resets the idle count; a finger held down does not
    // stop it. Without presses the greeting repeats, because the count restarts each time it
    // fires.
    if (world().pointer().wentDownThisFrame()) {
        timer = 0;
        return;
    }
    timer += dt;
    if (timer >= maxTimer) {
        timer = 0;
        Greet();
    }
}

void PlayerControler::Greet() {
    AnimationShowControler* a = animations(world());
    if (!a) return;
    a->ShowPlayerAnim(PlayerAnim::Zheng_Hello, -1);
    startRoutine(InvokeTool::InvokeMethord(kGreetingSeconds, [this] {
        // The flag is read when the 1.83 s are over, not when the greeting starts, so lowering it
        // meanwhile leaves the animation then playing alone.
        if (!ToolBool::isCanSeeHellow) return;
        if (AnimationShowControler* back = animations(world())) back->ShowPlayerAnim(AnimationShowControler::LastAction, -1);
    }));
}

void PlayerControler::SetDirection(bool isFaceRight) {
    if (eng::Node* holder = playerHolder.get())
        holder->setLocalScale({isFaceRight ? -kFacingScale : kFacingScale, kFacingScale, 0});
}

eng::Node* PlayerControler::FindCar() {
    eng::Node* found = world().findWithTag("Car");
    car = found;
    return found;
}

// The incoming view is shown before the outgoing one is hidden, so the figure never vanishes
// between them. The cart moves to the holder before its old view is switched off, since a child of
// an inactive node disappears with it. In the side view it then hangs on the armature; in the
// front view it stays on the holder.
void PlayerControler::SetThePlayerState(PlayerStates targetState) {
    if (targetState == playerState) return;
    bool hasCar = Ctrl.get() && Ctrl.get()->model.get() && Ctrl.get()->model.get()->chooseCar != 0;
    eng::Node* zheng = playerZheng.get() ? &playerZheng.get()->node() : nullptr;
    eng::Node* ce = playerCe.get() ? &playerCe.get()->node() : nullptr;
    eng::Node* holder = carHolderTransform.get();
    eng::Node* cart = hasCar ? FindCar() : nullptr;
    if (targetState == PlayerStates::PlayerCe) {
        if (ce) ce->setActive(true);
        if (cart && holder) cart->setParent(holder, true);
        if (zheng) zheng->setActive(false);
        if (cart && ce) cart->setParent(ce, true);
    } else {
        if (zheng) zheng->setActive(true);
        if (cart && holder) cart->setParent(holder, true);
        if (ce) ce->setActive(false);
    }
    playerState = targetState;
}

void PlayerControler::PlayerMove(bool isLeft) {
    if (!ToolBool::isCanHandle) return;
    ToolBool::isCanHandle = false;
    SetDirection(!isLeft);
    if (MianBgControler* floor = bgControler.get()) floor->PlayerMove(isLeft);
    else ToolBool::isCanHandle = true;  // no floor to slide: stay free for the next command
}

void PlayerControler::PlayerGoToPanel(GamePanel gamePanel) {
    if (!ToolBool::isCanHandle) return;
    // This refusal and the missing-floor one come before the flag is lowered; returning after that
    // point would leave the shopper busy with no walk under way.
    if (!IsDepartment(gamePanel)) {
        eng::log::error("没找到");
        return;
    }
    MianBgControler* floor = bgControler.get();
    if (!floor) return;
    ToolBool::isCanHandle = false;
    float targetX = DepartmentFloorX(gamePanel);
    // The floor slides against the walk: to go right, it moves left. With the floor at 0 and a
    // target of -800, 0 >= -800 holds, so the figure faces right and its x scale becomes -0.961.
    // An equal position also counts as right.
    SetDirection(floor->node().localPosition().x >= targetX);
    if (AnimationShowControler* a = animations(world())) a->ShowPlayerAnim(PlayerAnim::Ce_TakeBuyingCar, -1);
    floor->PlayerGoToPanel(targetX, gamePanel);
}

bool PlayerControler::Wear(int item) { return PutOnOutfit(item, playerZheng.get(), playerCe.get()); }

}  // namespace game
