// The burger game: flying fillings, the drop under physics, the wobble, the top bun and the cheer.
#include "game/departments/hamburger/hamburger_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/item_catalog.h"
#include "game/hub/game_controler.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

// Runs the burger from the wanted list to the purchase. A click sends a filling either over the
// stack, where it drops under physics, or up and back to its button with an error. inFlight_ is
// set at the click and cleared at the end of either path, and taps open only while it is clear and
// the burger unfinished. needBuyFood and needImage run in parallel and shrink together as parts
// are placed; when the parts run out, timers bring the top bun, the cheer and the closing report.
constexpr float kOpenTapsSeconds = 2;
constexpr float kSettleSeconds = 0.2f;  // from the landing to the wobble
constexpr float kFirstWobbleSeconds = 1;
constexpr float kPieceFadeSeconds = 0.2f;
constexpr float kFlySeconds = 1;
constexpr float kLandedScale = 1.2f;
constexpr float kLandedScaleSeconds = 0.4f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceAbove = 1.5f;  // world units above the stack a wrong filling bounces at
constexpr float kSparkleSeconds = 0.5f;
constexpr float kDoneMarkSeconds = 0.2f;
constexpr float kBunAfterSeconds = 1;
constexpr float kBunSparkleSeconds = 3;
constexpr float kCompleteAfterBunSeconds = 0.6f;
constexpr float kWobbleAfterCompleteSeconds = 0.3f;
constexpr float kReportSeconds = 1;
constexpr float kCloseSeconds = 1.5f;
constexpr float kIdleAfterHeadShakeSeconds = 1.91f;
constexpr float kPictureShakeSeconds = 1, kPictureShakeStrength = 0.2f;
constexpr float kWobbleSeconds = 0.8f, kWobbleStrength = 0.08f;
constexpr int kWobbleVibrato = 5;
}  // namespace

void HamburgerPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f("needImage", needImage);
    f("needBuyFood", needBuyFood);
    f("foodButtonsTransforms", foodButtonsTransforms);
    f("foodButtons", foodButtons);
    f.required("player", player);
    f.required("haumberTrans", haumberTrans);
    f.required("haumberUpTrans", haumberUpTrans);
}

void HamburgerPanel::StartGame() {
    if (foodButtons.size() != kParts) eng::log::error("HamburgerPanel: " + std::to_string(foodButtons.size()) + " food buttons instead of 8");
    // Filled with empty handles first, so a missing button leaves a gap at its own index and the
    // other parts keep their numbers.
    foodButtonsTransforms.assign(kParts, {});
    for (size_t k = 0; k < foodButtons.size() && k < kParts; ++k) {
        eng::Button* button = foodButtons[k].get();
        if (!button) continue;
        int index = static_cast<int>(k);
        button->addAction(callback(&HamburgerPanel::OnButtonClick, index));
        foodButtonsTransforms[k] = &button->node();
    }
    InitTheNeedBuy();
    after(kOpenTapsSeconds, &HamburgerPanel::OpenTapsWhenIdle);
    // The wobble comes at 1 s and also opens taps, so the child can usually choose before the 2 s
    // timer. If a piece is flying when that timer fires, inFlight_ keeps taps closed.
    after(kFirstWobbleSeconds, &HamburgerPanel::DoShakeScale);
}

void HamburgerPanel::InitTheNeedBuy() {
    const std::vector<int>& parts = NeedToBuyAt(nb).haumberNeedPart;
    // Three sizes have to agree: the new list, the template's needBuyFood and the pictures,
    // because parts and pictures are matched by index from here on.
    bool valid = parts.size() == needBuyFood.size() && needBuyFood.size() == needImage.size();
    // The count rejects repeats: in {2, 2, 5} the part 2 is found twice, so the whole list is
    // refused.
    for (int part : parts) valid = valid && part >= 0 && part < kParts && std::count(parts.begin(), parts.end(), part) == 1;
    if (valid) {
        needBuyFood = parts;
    } else {
        // A list without its three distinct parts still makes a burger that can be finished.
        eng::log::warning("HamburgerPanel: the list entry has no three distinct parts 0-7; making lettuce, cheese and patty");
        needBuyFood = {0, 2, 3};
        needBuyFood.resize(needImage.size(), 0);
    }
    std::vector<std::string> sprites = ItemCatalog::HamburgerWantedImagePaths(needBuyFood);
    for (size_t i = 0; i < needImage.size(); ++i) {
        eng::Image* image = needImage[i].get();
        if (!image) continue;
        image->sprite = GetSprite::GetTheSprite(sprites[i]);
        if (!image->sprite) eng::log::warning("HamburgerPanel: no sprite \"Sprites/" + sprites[i] + "\"");
        image->setNativeSize();
        eng::tween::shakeScale(&image->node(), kPictureShakeSeconds, kPictureShakeStrength).owner(this);
    }
}

void HamburgerPanel::DoShakeScale() {
    if (eng::Node* stack = haumberTrans.get())
        eng::tween::shakeScale(stack, kWobbleSeconds, kWobbleStrength, kWobbleVibrato).owner(this);
    // Also runs after the burger is complete, for the last landing and the final wobble;
    // isComplete_ then keeps taps closed.
    OpenTapsWhenIdle();
}

// Only one piece is ever in flight: the counter's own timers (the first wobble, the opening's
// second) open taps only when no piece is on its way, and a piece's end (its landing's wobble,
// its return to its button) is what lets the next one go.
void HamburgerPanel::OpenTapsWhenIdle() {
    if (!isComplete_ && !inFlight_) OpenTaps();
}

void HamburgerPanel::PieceDone() {
    inFlight_ = false;
    OpenTapsWhenIdle();
}

void HamburgerPanel::OnButtonClick(int index) {
    if (!TapsOpen() || isComplete_ || index < 0 || index >= static_cast<int>(foodButtons.size())) return;
    eng::Button* button = foodButtons[static_cast<size_t>(index)].get();
    // The filling is the first child of its button's node. No child means there is nothing to
    // send, and taps stay open.
    eng::Node* piece = button ? button->node().child(0) : nullptr;
    if (!piece) return;
    CloseTaps();
    // Set for right and wrong fillings alike. The landing clears it for one, PieceDone for the
    // other.
    inFlight_ = true;
    if (std::find(needBuyFood.begin(), needBuyFood.end(), index) != needBuyFood.end()) {
        button->destroy();  // a placed filling's button never reacts again
        FlyAboveTheStack(index, *piece);
    } else {
        BounceBack(*piece);
    }
}

void HamburgerPanel::FlyAboveTheStack(int index, eng::Node& piece) {
    if (eng::FadeGroup* group = piece.getComponent<eng::FadeGroup>()) eng::tween::fade(group, 1, kPieceFadeSeconds).owner(this);
    eng::Node* stack = haumberTrans.get();
    if (!stack) return;
    // Has to come before the tween, whose target is given in the stack's own space.
    piece.setParent(stack, true);
    eng::Handle<eng::Node> flying(&piece);
    eng::tween::moveLocal(&piece, {0, kAboveStackY, 0}, kFlySeconds).owner(this).onComplete(callback(&HamburgerPanel::DropOntoTheStack, flying, index));
}

void HamburgerPanel::DropOntoTheStack(eng::Handle<eng::Node> handle, int index) {
    eng::Node* piece = handle.get();
    if (!piece) return;
    eng::tween::scale(piece, {kLandedScale, kLandedScale, 1}, kLandedScaleSeconds).owner(this);
    if (eng::DrawingLayer* layer = piece->getComponent<eng::DrawingLayer>()) layer->destroy();
    eng::Vec3 from = piece->position();
    // Measured before MakeItFall, since the box added there could stop a ray that starts at the
    // piece itself.
    std::optional<eng::RayHit> hit = world().physics().raycast({from.x, from.y}, {0, -10}, 1e6f);
    float d = hit ? hit->distance : kNoHitDistance;
    lastDropDistance_ = d;
    MakeItFall(*piece, 0);
    // Runs as the fall begins, not at the landing. For the last filling isComplete_ is therefore
    // already set when it lands, and that landing does not reopen taps.
    ShowSucceed(index);
    // Falling time grows with the square root of the distance: a drop equal to kLandingDivisor
    // gives 1 + 0.2 = 1.2 s, one four times as long 2.2 s.
    float t = std::sqrt(d / kLandingDivisor) + kSettleSeconds;
    startRoutine(InvokeTool::InvokeMethord(t, whileAlive<HamburgerPanel>([](HamburgerPanel& panel) {
        panel.inFlight_ = false;  // landed: its wobble lets the next piece go
        panel.DoShakeScale();
    })));
    // Kept apart from the panel's own landing step, so the sound does not depend on the panel
    // still being alive.
    startRoutine(InvokeTool::InvokeMethord(t, [] { AudioControler::PlaySound(Sound::Chooseright, 1); }));
}

void HamburgerPanel::MakeItFall(eng::Node& node, float boxDown) {
    const eng::RectSize* rect = node.getComponent<eng::RectSize>();
    eng::Vec2 size = rect ? rect->size : eng::Vec2{100, 100};
    eng::PhysicsBody* body = node.getComponent<eng::PhysicsBody>();
    if (!body) body = node.addComponent<eng::PhysicsBody>();
    body->gravityScale = kFallGravityScale;
    eng::BoxCollider* box = node.getComponent<eng::BoxCollider>();
    if (!box) box = node.addComponent<eng::BoxCollider>();
    // The box is half the height of the piece. For a height of 200 it is 100 high: boxDown 0
    // centres it, covering -50 to 50, while boxDown 1 shifts it by -50 to cover -100 to 0.
    box->size = {size.x, size.y / 2};
    box->offset = {0, -boxDown * size.y / 4};
}

// 0-1 s up over the burger, 1-1.4 s a bounce, then the flash and back into its button.
void HamburgerPanel::BounceBack(eng::Node& piece) {
    eng::FadeGroup* group = piece.getComponent<eng::FadeGroup>();
    if (group) eng::tween::fade(group, 1, kPieceFadeSeconds).owner(this);
    // Remembered so that the bounce grows relative to the piece's own size and ends exactly on it;
    // x takes the same value as y.
    float s = piece.localScale().y;
    eng::Node* stack = haumberTrans.get();
    eng::Vec3 above = stack ? stack->position() : piece.position();
    above.y += kBounceAbove;
    eng::Handle<eng::Node> bouncing(&piece);
    eng::Handle<eng::FadeGroup> fade(group);
    eng::tween::sequence(this)
        .append(eng::tween::move(&piece, above, kFlySeconds))
        .append(eng::tween::scale(&piece, {kLandedScale * s, kLandedScale * s, 1}, kBounceSeconds))
        .append(eng::tween::scale(&piece, {s, s, 1}, kBounceSeconds))
        .onComplete(whileAlive<HamburgerPanel>([bouncing, fade](HamburgerPanel& panel) {
            panel.ShowError();
            // The piece was not given a new parent, so local (0, 0, 0) is its place on the button.
            // PieceDone runs even if the piece is gone, otherwise taps would stay closed.
            auto home = [bouncing, done = panel.callback(&HamburgerPanel::PieceDone)] {
                if (eng::Node* p = bouncing.get()) p->setLocalPosition({0, 0, 0});
                done();
            };
            // The piece fades out before it jumps home, so the jump is not seen. Taps reopen about
            // 1.6 s after the click, or 1.4 s when there is no FadeGroup to fade.
            if (eng::FadeGroup* g = fade.get())
                eng::tween::fade(g, 0, kPieceFadeSeconds).owner(&panel).onComplete(home);
            else
                home();
        }));
}

void HamburgerPanel::ShowSucceed(int clickIndex) {
    auto at = std::find(needBuyFood.begin(), needBuyFood.end(), clickIndex);
    // A part that is no longer wanted changes nothing, so a second call for the same filling has
    // no effect.
    if (at == needBuyFood.end()) return;
    size_t i = static_cast<size_t>(at - needBuyFood.begin());
    if (i < needImage.size()) {
        if (eng::Image* picture = needImage[i].get()) {
            ShowParasticalSystem(&picture->node(), kSparkleSeconds);
            std::vector<eng::FadeGroup*> marks = picture->node().getComponentsInChildren<eng::FadeGroup>(true);
            // The picture's own group goes to the front, so it is preferred to one found on a
            // child; just the front one is faded in.
            if (eng::FadeGroup* own = picture->node().getComponent<eng::FadeGroup>()) marks.insert(marks.begin(), own);
            if (!marks.empty()) eng::tween::fade(marks.front(), 1, kDoneMarkSeconds).owner(this);
        }
        // Picture and part leave at the same index to keep the lists matched: with {0, 2, 3} and
        // part 2 placed, index 1 goes from both and {0, 3} keeps the first and third pictures.
        needImage.erase(needImage.begin() + static_cast<long>(i));
    }
    needBuyFood.erase(at);
    if (!needBuyFood.empty()) return;
    isComplete_ = true;
    SetSuccess();  // no more hands: the burger is complete
    // Counted from the start of the last drop: bun at 1 s, CompleteSucceed at 1.6 s, final wobble
    // at 1.9 s, purchase at 2.6 s and close at 3.1 s.
    after(kBunAfterSeconds, &HamburgerPanel::DropTheTopBun);
}

void HamburgerPanel::DropTheTopBun() {
    eng::Node* bun = haumberUpTrans.get();
    if (!bun) return;
    if (GameControler* ctrl = Ctrl.get())
        if (eng::ParticleEffect* burst = ctrl->ShowParasticalSystem(GameControler::ParType::LookNice, bun, kBunSparkleSeconds))
            burst->node().setLocalScale({2, 2, 1});
    MakeItFall(*bun, 1);  // its box is its lower half, so the bun sits on the last filling, not over it
    if (eng::Node* look = bun->child(0))
        if (eng::FadeGroup* group = look->getComponent<eng::FadeGroup>()) eng::tween::fade(group, 1, kPieceFadeSeconds).owner(this);
    after(kCompleteAfterBunSeconds, &HamburgerPanel::CompleteSucceed);
}

void HamburgerPanel::CompleteSucceed() {
    SetSuccess();
    if (eng::Node* bun = haumberUpTrans.get())
        if (eng::Node* stack = haumberTrans.get()) bun->setParent(stack, true);
    after(kWobbleAfterCompleteSeconds, &HamburgerPanel::DoShakeScale);
    ShowHappy();
    // The purchase 1 s after the cheer starts, the close 1.5 s after it. Not the shared success
    // overlay: the finished burger and the cheering chef are the reward, and the overlay would hide them.
    startRoutine(ReportAndClose(nb, {.reportDelay = kReportSeconds, .closeAfterReport = kCloseSeconds - kReportSeconds}));
}

void HamburgerPanel::ShowHappy() {
    AudioControler::PlaySound(Sound::Chooseright, 1);
    PlayReaction(kCheer);
}

// The shared wrong-choice step (the guide's count, ChooseError, the red flash), with the chef's
// head shake; he goes back to his idle sway 1.91 s later.
void HamburgerPanel::ShowError() {
    JudgeWrong();
    PlayReaction(kShakeHead);
    after(kIdleAfterHeadShakeSeconds, &HamburgerPanel::PlayReaction, kIdle);
}

// The name is passed as a plain pointer that ShowError's delayed call uses 1.91 s later, so it
// must point to text that lives that long, such as a constant.
void HamburgerPanel::PlayReaction(const char* animation) {
    if (eng::Armature* chef = player.get()) chef->fadeIn(animation, -1, -1, 0, "");
}

eng::Node* HamburgerPanel::getCorrectTransform() {
    // Points to the first part still on the list. A part leaves the list when its drop begins, so
    // during the flight before that the answer can still be the button just pressed.
    if (needBuyFood.empty() || isComplete_) return nullptr;
    size_t part = static_cast<size_t>(needBuyFood.front());
    return part < foodButtonsTransforms.size() ? foodButtonsTransforms[part].get() : nullptr;
}

}  // namespace game
