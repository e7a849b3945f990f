// The claw machine: the catch, the prize door and the judgement of the caught toy.
#include "game/departments/toys/toys_panel.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/departments/toys/toy_button_tools.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

std::string ToySprite(const std::string& name) { return "Toys/" + name; }
}  // namespace

void ToysPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f("isClickTheDownButton", isClickTheDownButton);
    f.required("toysHandle", toysHandle);
    f.required("leftCash", leftCash);
    f.required("rightCash", rightCash);
    f("handleOffect", handleOffect);
    f.required("toyHolder", toyHolder);
    f.required("cashedToy", cashedToy);
    f.required("closeDoor", closeDoor);
    f.required("openHalf", openHalf);
    f.required("openDoor", openDoor);
    f.required("half3_4", half3_4);
}

void ToysPanel::StartGame() {
    if (eng::Image* inDoor = cashedToy.get()) inDoor->setEnabled(false);
    OpenTaps();
}

void ToysPanel::CashToy(ToyButtonTools& targetPos) {
    if (!TapsOpen() || isBought()) return;
    CloseTaps();
    isCatching_ = true;
    SetSuccess();  // no hand during the catch
    startRoutine(CashAnimation(eng::Handle<ToyButtonTools>(&targetPos)));
}

// Each step starts its tweens, then waits the step's time. Every tween is owned by the panel and the
// routine too, so a close at any moment ends the catch. The carriage, the toys and the claw share a
// parent: local heights compare directly with the toys'.
eng::Routine ToysPanel::CashAnimation(eng::Handle<ToyButtonTools> targetPos) {
    eng::Node* handle = toysHandle.get();
    ToyButtonTools* target = targetPos.get();
    if (!handle || !target) {
        AbandonCatch();
        co_return;
    }
    eng::Handle<eng::Node> toy(&target->node());

    // 1. The prize door empties; the claw opens.
    if (eng::Image* inDoor = cashedToy.get()) inDoor->setEnabled(false);
    caughtName_ = target->thisToyName;
    KeepCaughtToy(target->node());
    SetClaw(true);
    co_await eng::wait(kClawSeconds);

    // 2. Over the toy: a second for every world unit of the way.
    if (!toy) {
        AbandonCatch();
        co_return;
    }
    eng::Vec3 over = handle->position();
    over.x = toy->position().x;
    float travel = std::abs(over.x - handle->position().x);
    eng::tween::move(handle, over, travel).owner(this);
    co_await eng::wait(travel);

    // 3. Down to the toy.
    if (!toy) {
        AbandonCatch();
        co_return;
    }
    float toyY = toy->localPosition().y;
    float lower = std::abs(toyY - handle->localPosition().y) / kLowerSpeed;
    eng::tween::moveLocalY(handle, toyY + handleOffect, lower).owner(this);
    co_await eng::wait(lower);

    // 4. Grip.
    AudioControler::PlaySound(Sound::CatchTheToy, 1);
    SetClaw(false);
    co_await eng::wait(kClawSeconds);

    // 5. Up with the toy, drawn behind the fingers and the hub.
    if (!toy) {
        AbandonCatch();
        co_return;
    }
    toy->setParent(handle, true);
    if (eng::Node* finger = leftCash.get()) toy->setSiblingIndex(finger->siblingIndex());
    float lift = std::abs(kLiftedY - handle->localPosition().y) / kLowerSpeed;
    eng::tween::moveLocalY(handle, kLiftedY, lift).owner(this);
    co_await eng::wait(lift);

    // 6. Over the chute. The time counts the chute's local x against the toy's world x, as the
    // machine always has: about 2.2 s from anywhere in it.
    float carry = std::abs(kChuteX - toy->position().x) / kCarrySpeed;
    eng::tween::moveLocalX(handle, kChuteX, carry).owner(this);
    co_await eng::wait(carry);

    // 7. Let go.
    SetClaw(true);
    co_await eng::wait(kClawSeconds);

    // 8. The toy drops down the chute while the claw shuts and the carriage goes home.
    AudioControler::PlaySound(Sound::ItemFlying, 1);
    if (eng::Node* chute = toyHolder.get()) toy->setParent(chute, true);
    eng::Handle<eng::Node> carriage(handle);
    SetClaw(false).onComplete(whileAlive<ToysPanel>([carriage](ToysPanel& panel) {
        if (carriage) eng::tween::moveLocalX(carriage.get(), kHomeX, kDropSeconds).owner(&panel);
    }));
    eng::tween::moveLocalY(toy.get(), kDroppedToY, kDropSeconds).owner(this);
    eng::tween::scale(toy.get(), kDroppedScale, kDropSeconds).owner(this);
    co_await eng::wait(kDropSeconds);

    // 9. It lands inside the cabinet and fades away.
    AudioControler::PlaySound(Sound::ThingsDrop, 1);
    if (toy) eng::tween::fade(toy->addComponent<eng::FadeGroup>(), 0, kVanishSeconds).owner(this);
    co_await eng::wait(kVanishSeconds);

    // 10. It shows in the prize door, which opens in three stages; the toy itself waits, hidden, to be
    // judged.
    if (toy) toy->setActive(false);
    if (eng::Image* inDoor = cashedToy.get()) {
        inDoor->sprite = GetSprite::GetTheSprite(ToySprite(caughtName_));
        if (!inDoor->sprite) eng::log::warning("ToysPanel: no sprite \"Sprites/" + ToySprite(caughtName_) + "\"");
        inDoor->setNativeSize();
        inDoor->setEnabled(true);
    }
    ShowDoor(half3_4);
    co_await eng::wait(kDoorStageSeconds);
    ShowDoor(openHalf);
    co_await eng::wait(kDoorStageSeconds);

    // 12. Open: the hand may point at the toy in the door, whose tap sends it up.
    ShowDoor(openDoor);
    SetContinue();
    isClickTheDownButton = true;
    if (eng::Button* button = cashedToy ? cashedToy->node().getComponent<eng::Button>() : nullptr) {
        button->removeAllActions();
        button->addAction(callback(&ToysPanel::OnCashedClick, caughtName_));
    } else {
        eng::log::warning("ToysPanel: the prize-door toy has no button; the caught toy cannot be taken");
    }
}

void ToysPanel::AbandonCatch() {
    eng::log::warning("ToysPanel: the toy being caught is gone; the catch ends");
    if (eng::Node* handle = toysHandle.get()) eng::tween::moveLocal(handle, {kHomeX, kLiftedY, 0}, kDropSeconds).owner(this);
    SetClaw(false);
    isCatching_ = false;
    SetContinue();
    OpenTaps();
}

// Taken only while the caught toy waits in the open door: never twice, never while it flies.
void ToysPanel::OnCashedClick(const std::string& tarName) {
    eng::Image* inDoor = cashedToy.get();
    if (!isClickTheDownButton || isBought() || !inDoor) return;
    isClickTheDownButton = false;
    SetSuccess();
    eng::tween::scale(&inDoor->node(), {kFlyScale, kFlyScale, 1}, kFlySeconds).owner(this);
    FlyToWantedPicture(inDoor->node(), tarName == needBuyName, kFlySeconds, [this, tarName] { OnCashedToyArrived(tarName); }, kFlyScale);
}

// The door shuts and the machine opens before the judgement, so the guide, aimed again at the wanted
// toy, can show its hand there at once on every third wrong toy.
void ToysPanel::OnCashedToyArrived(const std::string& tarName) {
    if (eng::Image* inDoor = cashedToy.get()) {
        inDoor->node().setLocalScale({1, 1, 1});
        inDoor->node().setLocalPosition(kPrizeDoorPlace);
    }
    ShowDoor(closeDoor);
    isCatching_ = false;
    InitTheGruid();
    if (tarName == needBuyName) {
        ForgetCaughtToy();
        ShowSuccess();
    } else {
        ReturnCaughtToy();
        Defeat();
    }
    OpenTaps();
}

void ToysPanel::KeepCaughtToy(eng::Node& toy) {
    eng::tween::kill(&toy, true);  // a toy still dropping back in is caught from its place
    caught_ = {eng::Handle<eng::Node>(&toy), eng::Handle<eng::Node>(toy.parent()), toy.siblingIndex(), toy.localPosition(),
               toy.localScale()};
}

void ToysPanel::ReturnCaughtToy() {
    eng::Node* toy = caught_.toy.get();
    eng::Node* home = caught_.parent.get();
    if (!toy || !home) return;
    toy->setParent(home, false);
    toy->setSiblingIndex(caught_.sibling);
    toy->setLocalRotation({0, 0, 0});
    toy->setLocalScale(caught_.scale);
    toy->setLocalPosition(caught_.position + eng::Vec3{0, kReturnDropHeight, 0});
    if (eng::FadeGroup* faded = toy->getComponent<eng::FadeGroup>()) faded->destroy();  // it faded out in the cabinet
    toy->setActive(true);
    eng::tween::moveLocalY(toy, caught_.position.y, kReturnSeconds).owner(this);
    caught_ = {};
}

void ToysPanel::ForgetCaughtToy() {
    if (eng::Node* toy = caught_.toy.get()) toy->destroy();
    caught_ = {};
}

void ToysPanel::ShowSuccess() { JudgeRight(); }

void ToysPanel::Defeat() {
    SetContinue();
    JudgeWrong();
}

eng::Node* ToysPanel::getCorrectTransform() {
    if (isBought()) return nullptr;
    if (isClickTheDownButton) return cashedToy ? &cashedToy->node() : nullptr;
    if (isCatching_) return nullptr;
    for (ToyButtonTools* toy : node().getComponentsInChildren<ToyButtonTools>())
        if (toy->thisToyName == needBuyName) return &toy->node();
    return nullptr;
}

eng::TweenRef ToysPanel::SetClaw(bool open) {
    float degrees = open ? kClawOpenDegrees : 0;
    if (eng::Node* right = rightCash.get()) eng::tween::rotateLocal(right, {0, 0, degrees}, kClawSeconds).owner(this);
    return eng::tween::rotateLocal(leftCash.get(), {0, 0, -degrees}, kClawSeconds).owner(this);
}

void ToysPanel::ShowDoor(const eng::Handle<eng::Image>& stage) {
    for (const eng::Handle<eng::Image>* door : {&closeDoor, &half3_4, &openHalf, &openDoor})
        if (eng::Image* image = door->get()) image->node().setActive(image == stage.get());
}

}  // namespace game
