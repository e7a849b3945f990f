// The shopper's actions and the visit's two scripted scenes: the entrance and the cart choice.
#include "game/shopfloor/animation_show_controler.h"

#include <array>
#include <string_view>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "game/core/audio_controler.h"
#include "game/hub/game_controler.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/shopfloor/mian_bg_controler.h"
#include "game/shopfloor/player_controler.h"
#include "game/shopfloor/ui_controler.h"

namespace game {

namespace {

// The armature animation of each action, by PlayerAnim value.
constexpr std::array<std::string_view, 9> kArmatureAnimations = {
    "newAnimation_dazhaohu",       "newAnimation_huanchong",  "newAnimation_zhengmianzou",
    "newAnimation_xuanduikaixindedongzuo", "newAnimation_wanchengdanga", "newAnimation_yaotou",
    "newAnimation_tuichezou",      "newAnimation_baidongshoubi", "newAnimation_tuichehuanchong"};

// The shopper's layer gets the first value while walking up outside and the second once walking
// in, which is what makes the shopper pass through the shop front.
constexpr int kBehindShopFront = -1;
constexpr int kInFrontOfShopFront = 3;
constexpr int kCartSortingOrder = 1;
constexpr eng::Vec3 kWalkUpStart{544, 165, 0};
// Shares its x with kWalkInEnd, so the first leg runs sideways and the second straight down from
// 165 to -27.
constexpr eng::Vec3 kWalkUpEnd{-25, 165, 0};
constexpr eng::Vec3 kWalkInEnd{-25, -27, 0};
constexpr float kFarScale = 0.5f;
constexpr float kCartScale = 0.01119415f;
constexpr eng::Vec3 kCartInHands{-3.66f, -2.62f, 0};
constexpr float kCartTakeSeconds = 0.7f;
constexpr float kSparkleSeconds = 0.3f;
constexpr const char* kScaleAnim = "ScaleAnim";

// One cart's wobble: 1.3, 0.7, 1.1, 0.9 in 0.2 s each, back to 1 in 0.1 s, then a rest of 1 s.
void appendWobble(const eng::SequenceRef& sequence, eng::Node* cart) {
    for (float s : {1.3f, 0.7f, 1.1f, 0.9f}) sequence.append(eng::tween::scale(cart, s, 0.2f));
    sequence.append(eng::tween::scale(cart, 1.0f, 0.1f));
    sequence.appendInterval(1.0f);
}

}  // namespace

void AnimationShowControler::fields(eng::Fields& f) {
    f("playerControler", playerControler);
    f("mainBG", mainBG);
    f("playerHolder", playerHolder);
    f("playerCanvas", playerCanvas);
    f("Ctrl", Ctrl);
}

void AnimationShowControler::onCreate() {
    // The lookups here replace whatever the fields held for these handles. Ctrl comes from this
    // same node, so the component has to sit beside the GameControler.
    mainBG = world().findComponent<MianBgControler>();
    PlayerControler* player = world().findComponent<PlayerControler>();
    playerControler = player;
    Ctrl = node().getComponent<GameControler>();
    if (player) {
        if (eng::Node* holder = player->node().find("Players")) {
            playerHolder = holder;
            playerCanvas = holder->getComponent<eng::DrawingLayer>();
        }
    }
    sceneDict[ScenceAnim::InToGame] = [this] { Anim_takeInDoor(); };
    sceneDict[ScenceAnim::ShoppingCarShakeScale] = [this] { shoppingCarShake(); };
    // The array index becomes the PlayerAnim value, so the table must keep the enum's order; an
    // entry out of place plays the wrong action without any error.
    for (size_t i = 0; i < kArmatureAnimations.size(); ++i)
        animDict[static_cast<PlayerAnim>(i)] = std::string(kArmatureAnimations[i]);
}

eng::Armature* AnimationShowControler::player() const {
    PlayerControler* shopper = playerControler.get();
    return shopper ? shopper->NowPlayer() : nullptr;
}

void AnimationShowControler::ShowPlayerAnim(PlayerAnim anim, int) {
    std::string name = PlayerAnimName(anim);
    if (PlayerControler* shopper = playerControler.get()) {
        // The first letter of the action's name picks the view: Z for the front, C for the side.
        // This comes before player() is called below, because that asks the shopper for its
        // current armature. A name with another first letter leaves the view as it is.
        if (name.starts_with('Z')) shopper->SetThePlayerState(PlayerControler::PlayerStates::PlayerZheng);
        else if (name.starts_with('C')) shopper->SetThePlayerState(PlayerControler::PlayerStates::PlayerCe);
    }
    auto found = animDict.find(anim);
    // Standing idle or greeting after a while untouched, the shopper moves on its own.
    bool idle = anim == PlayerAnim::Ce_Idle || anim == PlayerAnim::Zheng_Idle || anim == PlayerAnim::Zheng_Hello;
    if (eng::Armature* armature = player(); armature && found != animDict.end()) {
        armature->fadeIn(found->second, -1, -1, 0, "");
        // A window may show it at a gentle rate.
        armature->node().setAmbientMotion(idle);
    }
    // Only the two idles are remembered; the greeting counts as idle motion above but is not
    // recorded here.
    if (anim == PlayerAnim::Ce_Idle || anim == PlayerAnim::Zheng_Idle) LastAction = anim;
}

void AnimationShowControler::ShowSceneAnim(ScenceAnim anim) {
    auto found = sceneDict.find(anim);
    // An entry holding an empty function is treated like a missing one, since calling it would
    // throw.
    if (found == sceneDict.end() || !found->second) {
        eng::log::error("没找到" + ScenceAnimName(anim) + "对应的动画!");
        return;
    }
    found->second();
}

// ---- the entrance

void AnimationShowControler::Anim_takeInDoor() {
    eng::Node* holder = playerHolder.get();
    if (!holder) return;
    // Has to change before the walk starts, or the shopper would be drawn over the shop front
    // while still outside.
    if (eng::DrawingLayer* layer = playerCanvas.get()) layer->sortingOrder = kBehindShopFront;
    ShowPlayerAnim(PlayerAnim::Ce_TakeInDoor, -1);
    if (PlayerControler* shopper = playerControler.get())
        if (eng::Armature* side = shopper->playerCe.get())
            if (eng::Node* first = side->node().child(0)) first->setActive(false);
    holder->setLocalPosition(kWalkUpStart);
    eng::Vec3 s = holder->localScale();
    // Starts at half size to look far away; WalkIn grows the holder back to 1. The z scale is
    // kept.
    holder->setLocalScale({kFarScale, kFarScale, s.z});
    if (MianBgControler* floor = mainBG.get()) floor->PlayInDoor();
    // Stays off for the whole entrance; WalkIn turns it on again when the shopper has arrived.
    ToolBool::isCanSeeHellow = false;
    // The second half of the entrance hangs on this tween's completion: the doors start to open
    // and the shopper starts to walk in at the same moment.
    eng::tween::moveLocal(holder, kWalkUpEnd, kWalkUpSeconds).owner(this).onComplete(
        whileAlive<AnimationShowControler>([](AnimationShowControler& a) {
            if (MianBgControler* floor = a.mainBG.get()) floor->PlayRunDownDoor();
            a.OpenTheDoors();
            a.WalkIn();
        }));
}

void AnimationShowControler::OpenTheDoors() {
    eng::Node* door = world().findByName("Door");
    eng::Node* right = door ? door->find("menMask/rightDoor") : nullptr;
    eng::Node* left = door ? door->find("menMask/leftDoor") : nullptr;
    AudioControler::PlaySound(AudioControler::SoundEffectEnum::OpenTheDoor, 1);
    if (!right || !left) {
        eng::log::error("AnimationShowControler: no \"Door/menMask/rightDoor\" or \"Door/menMask/leftDoor\"");
        return;
    }
    // The closed positions are read before anything moves, so that closing returns each door to
    // its own starting x whatever the slide distance.
    float rightX = right->localPosition().x;
    float leftX = left->localPosition().x;
    eng::Handle<eng::Node> rightDoor(right), leftDoor(left);
    // Inserting the left door at time 0 makes both slide together; appending it would open them
    // one after the other. Opening takes 2 s, the pause 0.5 s and closing 0.8 s, so the doors are
    // shut at 3.3 s, shortly before the 3.52 s walk ends.
    eng::tween::sequence(this)
        .append(eng::tween::moveLocalX(right, rightX + kDoorSlide, kDoorOpenSeconds))
        .insert(0, eng::tween::moveLocalX(left, leftX - kDoorSlide, kDoorOpenSeconds))
        .appendInterval(kDoorPauseSeconds)
        .onComplete([rightDoor, leftDoor, rightX, leftX] {
            AudioControler::PlaySound(AudioControler::SoundEffectEnum::CloseTheDoor, 1);
            eng::tween::moveLocalX(rightDoor.get(), rightX, kDoorCloseSeconds);
            eng::tween::moveLocalX(leftDoor.get(), leftX, kDoorCloseSeconds);
        });
}

void AnimationShowControler::WalkIn() {
    eng::Node* holder = playerHolder.get();
    if (!holder) return;
    ShowPlayerAnim(PlayerAnim::Zheng_RunDown, -1);
    if (eng::DrawingLayer* layer = playerCanvas.get()) layer->sortingOrder = kInFrontOfShopFront;
    // Scale and move share duration and easing, so size and position stay in step along the way.
    eng::tween::scale(holder, 1.0f, kWalkInSeconds).ease(eng::Ease::OutSine).owner(this);
    eng::tween::moveLocal(holder, kWalkInEnd, kWalkInSeconds).ease(eng::Ease::OutSine).owner(this).onComplete(
        whileAlive<AnimationShowControler>([](AnimationShowControler& a) {
            ToolBool::isCanSeeHellow = true;
            a.ShowPlayerAnim(PlayerAnim::Zheng_Idle, -1);
            // Input opens only here, at the very end; until then OnCarTaken refuses a tap on a
            // cart.
            ToolBool::isCanHandle = true;
        }));
}

// ---- the cart choice

void AnimationShowControler::shoppingCarShake() {
    eng::Node* purple = world().findByName("purpleCar");
    eng::Node* yellow = world().findByName("yellowCar");
    if (!purple || !yellow) {
        eng::log::error("AnimationShowControler: no \"purpleCar\" or \"yellowCar\"");
        return;
    }
    eng::SequenceRef wobble = eng::tween::sequence(this);
    appendWobble(wobble, yellow);
    appendWobble(wobble, purple);
    // Yellow wobbles for 0.9 s and rests for 1 s, then purple does the same, so one round lasts
    // 3.8 s. It repeats without end until OnCarTaken kills it by this id.
    wobble.loops(-1, eng::LoopType::Restart).id(kScaleAnim);
    eng::Handle<eng::Node> purpleCar(purple), yellowCar(yellow);
    // The buttons are added here and destroyed once a choice is made, so the carts can be tapped
    // only during the choice. The last argument is the number stored in the model: 2 for purple, 1
    // for yellow.
    purple->addComponent<eng::Button>()->addAction(
        whileAlive<AnimationShowControler>([purpleCar, yellowCar](AnimationShowControler& a) {
            a.OnCarTaken(purpleCar.get(), yellowCar.get(), 2);
        }));
    yellow->addComponent<eng::Button>()->addAction(
        whileAlive<AnimationShowControler>([purpleCar, yellowCar](AnimationShowControler& a) {
            a.OnCarTaken(yellowCar.get(), purpleCar.get(), 1);
        }));
}

void AnimationShowControler::OnCarTaken(eng::Node* chosen, eng::Node* other, int chooseCar) {
    ToolBool::isCanSeeHellow = false;
    if (!ToolBool::isCanHandle || !chosen) return;
    // Turns the shopper to the side view, whose armature the cart is attached to below.
    ShowPlayerAnim(PlayerAnim::Ce_Idle, -1);
    PlayerControler* shopper = playerControler.get();
    if (shopper) shopper->SetDirection(true);
    if (GameControler* hub = Ctrl.get())
        if (Model* model = hub->model.get()) model->chooseCar = chooseCar;
    // Must come before the scales are reset, or the running wobble would write its own scale over
    // them and over the shrinking tween.
    eng::tween::killById(world(), kScaleAnim);
    // Both carts are cleaned up, not just the chosen one: the other may have been stopped in
    // mid-wobble, and losing both buttons prevents a second choice.
    for (eng::Node* cart : {chosen, other}) {
        if (!cart) continue;
        cart->setLocalScale({1, 1, 1});
        if (eng::Button* button = cart->getComponent<eng::Button>()) button->destroy();
    }
    eng::Armature* side = shopper ? shopper->playerCe.get() : nullptr;
    // Reparenting comes before the tweens because their targets, kCartScale and kCartInHands, are
    // local to the side armature.
    if (side) chosen->setParent(&side->node(), true);
    // The negative x mirrors the cart. This runs for the same 0.7 s as the move below, so the cart
    // reaches its size as it reaches the hands.
    eng::tween::scale(chosen, eng::Vec3{-kCartScale, kCartScale, kCartScale}, kCartTakeSeconds);
    chosen->setTag("Car");
    if (eng::Node* contents = eng::instantiate(world(), "ItemResult", chosen)) {
        contents->setSiblingIndex(0);
        contents->setLocalPosition({0, 0, 0});
        contents->setLocalScale({1, 1, 1});
    } else {
        eng::log::error("AnimationShowControler: no template \"ItemResult\"");
    }
    // The completion runs 0.7 s later, so it holds a handle and checks it, in case the cart is
    // gone by then.
    eng::Handle<eng::Node> cart(chosen);
    eng::tween::moveLocal(chosen, kCartInHands, kCartTakeSeconds).owner(this).onComplete(
        whileAlive<AnimationShowControler>([cart](AnimationShowControler& a) {
            if (eng::Node* c = cart.get()) a.OnCarInHands(c);
        }));
}

void AnimationShowControler::OnCarInHands(eng::Node* car) {
    AudioControler::PlaySound(AudioControler::SoundEffectEnum::BoxToHand, 1);
    if (GameControler* hub = Ctrl.get()) hub->ShowParasticalSystem(GameControler::ParType::MyParticalSystem, car, kSparkleSeconds);
    ShowPlayerAnim(PlayerAnim::Ce_TakeBuyingCar, -1);
    // Reuses a layer the cart already has and adds one only if there is none; either way it is set
    // to sort on its own order.
    eng::DrawingLayer* layer = car->getComponent<eng::DrawingLayer>();
    if (!layer) layer = car->addComponent<eng::DrawingLayer>();
    layer->overrideSorting = true;
    layer->sortingOrder = kCartSortingOrder;
    MianBgControler* floor = mainBG.get();
    if (!floor) return;
    floor->PlayWalkSound();
    // The floor moves, not the shopper: it rolls to x 1708 in 4 s under the walking animation, and
    // the visit goes on in OnFloorRolled. Without a floor the sequence ends above and no list
    // panel is requested.
    eng::tween::moveLocalX(&floor->node(), kRollToX, kRollSeconds).owner(this).onComplete(callback(&AnimationShowControler::OnFloorRolled));
}

void AnimationShowControler::OnFloorRolled() {
    if (MianBgControler* floor = mainBG.get()) floor->StopWalkSound();
    ToolBool::isCanSeeHellow = true;
    ShowPlayerAnim(PlayerAnim::Ce_Idle, -1);
    // Raised before the list panel is requested; dragging the map is allowed only after that
    // request.
    ToolBool::isCanInstanceTheGamePanel = true;
    if (UIControler* ui = world().findComponent<UIControler>()) ui->InitTheGamePanel(GamePanel::ItemListNeedToBuyPanel);
    ToolBool::isCanDragTheMap = true;
}

}  // namespace game
