// The department base: the entry it sells, the wanted picture, the tap gate and the shared steps.
#include "game/panels/department_panel.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/audio_controler.h"
#include "game/core/department_facts.h"
#include "game/core/get_sprite.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/hub/game_controler.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

constexpr float kFlashHalfSeconds = 0.1f;
// One flash is a fade up and a fade down of 0.1 s each, so three flashes last 0.6 s.
constexpr int kErrorFlashes = 3;
constexpr float kSparkleAskedSeconds = 0.5f;
constexpr float kBesideGap = 12;  // layout units between a wrong pick and the wanted picture's frame

// Half the node's drawn width in world units; 0 for a node with no size.
float WorldHalfWidth(const eng::Node& node) {
    const eng::RectSize* rect = node.getComponent<eng::RectSize>();
    // The absolute value keeps a mirrored node's width positive: size 100 at x scale -0.02 gives
    // 100 * 0.5 * 0.02 = 1.
    return rect ? rect->size.x * 0.5f * std::abs(node.lossyScale().x) : 0;
}
}  // namespace

void DepartmentPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f("nb", nb);
    f("needBuyId", needBuyId);
    f("needBuyName", needBuyName);
    f.required("needBuyImage", needBuyImage);
    f.required("rightCg", rightCg);
    f.required("errorCg", errorCg);
}

// The order matters: WantedSprite reads the id that FindTheEntry settles, and StartGame comes last
// so the department's own set-up can rely on both the id and the name. An empty sprite path skips
// the picture but not the game.
void DepartmentPanel::onStart() {
    FindTheEntry();
    std::string sprite = WantedSprite();
    if (eng::Image* wanted = needBuyImage.get(); wanted && !sprite.empty()) ShowWantedPicture(*wanted, sprite, WantedPulsePeak());
    StartGame();
}

// The first entry of this department, or the default entry; an id the department has no item for
// plays its first item, so the game can always be won.
void DepartmentPanel::FindTheEntry() {
    // An index of -1 is valid from here on, since NeedToBuyAt answers it with the panel's default
    // entry.
    nb = FindNeedToBuyIndex(department_);
    needBuyId = NeedToBuyAt(nb).needBuyId;
    const DepartmentFacts* facts = FactsOf(department_);
    if (!facts || facts->itemNames.empty()) return;
    needBuyName = ItemCatalog::ItemName(department_, needBuyId);
    if (!needBuyName.empty()) return;
    std::string fallback(facts->itemNames.front());
    eng::log::warning(node().name() + ": no item has the id " + std::to_string(needBuyId) + "; playing for " + fallback);
    // The id and the name change together so they keep describing the same item. The list entry
    // itself is not altered, and nb still points to it for the report.
    needBuyId = 0;
    needBuyName = fallback;
}

std::string DepartmentPanel::WantedSprite() const {
    return ItemCatalog::WantedImagePath(department_, needBuyId).value_or("");
}

// ---- the tap gate

void DepartmentPanel::OpenTaps() {
    // The switch lives outside the panel and is reached through the department's facts, so its
    // last value stays when the panel is destroyed.
    if (const DepartmentFacts* facts = FactsOf(department_)) *facts->tapSwitch = true;
}

void DepartmentPanel::CloseTaps() {
    if (const DepartmentFacts* facts = FactsOf(department_)) *facts->tapSwitch = false;
}

bool DepartmentPanel::TapsOpen() const {
    const DepartmentFacts* facts = FactsOf(department_);
    // A department without facts counts as closed.
    return facts && *facts->tapSwitch;
}

// ---- judging

void DepartmentPanel::JudgeWrong() {
    if (eng::FadeGroup* flash = errorCg.get()) ShowWrongChoice(*flash);
}

void DepartmentPanel::JudgeRight(const RightChoice& how) {
    if (isSucceed) return;
    // Set before the fade and the delayed report begin, so a second right tap during them cannot
    // report the purchase twice.
    isSucceed = true;
    eng::FadeGroup* overlay = rightCg.get();
    eng::Image* wanted = needBuyImage.get();
    if (overlay && wanted) ShowRightChoice(*overlay, wanted->node(), nb, how);
}

// ---- the shared steps

int DepartmentPanel::FindNeedToBuyIndex(GamePanel department) const {
    const GameControler* ctrl = Ctrl.get();
    const Model* model = ctrl ? ctrl->model.get() : nullptr;
    if (!model) return -1;
    // With several entries for one department the lowest index wins.
    for (size_t i = 0; i < model->needToBuy.size(); ++i)
        if (model->needToBuy[i].needBuyPanel == department) return static_cast<int>(i);
    return -1;
}

// Returns a reference to the model's own entry, not a copy, so changes made through it reach the
// shopping list. Do not keep it across changes to that list.
NeedToBuy& DepartmentPanel::NeedToBuyAt(int index) {
    GameControler* ctrl = Ctrl.get();
    Model* model = ctrl ? ctrl->model.get() : nullptr;
    if (model && index >= 0 && index < static_cast<int>(model->needToBuy.size())) return model->needToBuy[index];
    return defaultEntry_;
}

void DepartmentPanel::ShowWantedPicture(eng::Image& image, const std::string& sprite, float peak) {
    image.sprite = GetSprite::GetTheSprite(sprite);
    if (!image.sprite) eng::log::warning(node().name() + ": no sprite \"Sprites/" + sprite + "\" for the wanted picture");
    image.setNativeSize();
    // The x scale stands for all three axes, so the node is expected to be scaled evenly. With s =
    // 0.5 and a peak of 1.8 the picture goes to 0.9, then 0.425, then back to 0.5, in 0.75 s
    // altogether.
    float s = image.node().localScale().x;
    eng::tween::pulse(this, &image.node(), {s, s, s}, {{peak, 0.2f}, {0.85f, 0.35f}, {1, 0.2f}});
}

void DepartmentPanel::ShowWrongChoice(eng::FadeGroup& errorOverlay) {
    ClickTheErrorItem();
    AudioControler::PlaySound(Sound::ChooseError, 1);
    // Drops a fade still running on this overlay, so a second wrong pick during the flashes does
    // not compete with the first.
    eng::tween::kill(&errorOverlay);
    eng::SequenceRef flashes = eng::tween::sequence(this);
    for (int i = 0; i < kErrorFlashes; ++i) {
        flashes.append(eng::tween::fade(&errorOverlay, 1, kFlashHalfSeconds));
        flashes.append(eng::tween::fade(&errorOverlay, 0, kFlashHalfSeconds));
    }
}

// What follows the overlay (the report, the hand-over) is counted from the sparkle, at the end of the fade.
void DepartmentPanel::ShowRightOverlay(eng::FadeGroup& rightOverlay, eng::Node* sparkleAt, std::function<void()> then,
                                       bool soundAfterFade) {
    // The guide is told first, so no hand appears while the overlay is still fading in.
    SetSuccess();
    if (!soundAfterFade) AudioControler::PlaySound(Sound::Chooseright, 1);
    // Held as a handle because the node may be destroyed during the fade; it is tested again
    // before the sparkle is played.
    eng::Handle<eng::Node> sparkle(sparkleAt);
    auto sparkleThen = [sparkle, soundAfterFade, then = std::move(then)](DepartmentPanel& panel) {
        if (soundAfterFade) AudioControler::PlaySound(Sound::Chooseright, 1);
        if (sparkle) panel.ShowParasticalSystem(sparkle.get(), kSparkleAskedSeconds);
        if (then) then();
    };
    eng::tween::fade(&rightOverlay, 1, kRightFadeSeconds).owner(this).onComplete(whileAlive<DepartmentPanel>(std::move(sparkleThen)));
}

void DepartmentPanel::ShowRightChoice(eng::FadeGroup& rightOverlay, eng::Node& sparkleAt, int index, const RightChoice& how) {
    // The raw `this` is sound only because ShowRightOverlay runs `then` while the panel lives.
    // `how` is copied, as the caller's object may be a temporary that is gone before the fade
    // ends.
    ShowRightOverlay(rightOverlay, &sparkleAt, [this, index, how] { startRoutine(ReportAndClose(index, how)); },
                     how.soundAfterFade);
}

void DepartmentPanel::FlyToWantedPicture(eng::Node& flyer, bool isWanted, float seconds, std::function<void()> onArrival,
                                         float endScale) {
    // Without a wanted picture no flight starts and onArrival does not run.
    eng::Image* wanted = needBuyImage.get();
    if (!wanted) return;
    // The flyer is measured at its present size, so endScale brings that to its landing size: a
    // half width of 1 with endScale 1.5 counts as 1.5.
    eng::Vec3 to = isWanted ? wanted->node().position() : BesideWantedPicture(flyer.position(), WorldHalfWidth(flyer) * endScale);
    eng::tween::move(&flyer, to, seconds).owner(this).onComplete(whileAlive<DepartmentPanel>([arrive = std::move(onArrival)](DepartmentPanel&) {
        if (arrive) arrive();
    }));
}

eng::Vec3 DepartmentPanel::BesideWantedPicture(eng::Vec3 from, float flyerHalfWidth) const {
    const eng::Image* wanted = needBuyImage.get();
    if (!wanted) return from;
    const eng::Node& picture = wanted->node();
    // The parent serves as the frame only if it has a size; otherwise the picture is its own
    // frame.
    const eng::Node& frame = picture.parent() && picture.parent()->getComponent<eng::RectSize>() ? *picture.parent() : picture;
    eng::Vec3 at = picture.position();
    // A flyer exactly level in x with the picture goes to the right.
    const float side = from.x >= at.x ? 1.0f : -1.0f;
    // The gap is in layout units and is scaled to world units like the widths. Frame half width 3,
    // flyer 1.5 and scale 0.05 give 3 + 1.5 + 0.6 = 5.1, so a flyer from the left of a frame at x
    // 10 lands at 4.9.
    const float clearance = WorldHalfWidth(frame) + flyerHalfWidth + kBesideGap * frame.lossyScale().x;
    return {frame.position().x + side * clearance, at.y, at.z};
}

void DepartmentPanel::ReportBought(int index) {
    if (GameControler* ctrl = Ctrl.get())
        ctrl->OnSucceedBuyItem(NeedToBuyAt(index));
    else
        eng::log::warning(node().name() + ": no GameControler to report the bought item to");
}

// `how` is taken by value because the routine outlives the call that starts it. By default the
// report follows the sparkle at once and the panel closes 0.5 s later, about 0.7 s after the right
// choice.
eng::Routine DepartmentPanel::ReportAndClose(int index, RightChoice how) {
    if (how.reportDelay > 0) co_await eng::wait(how.reportDelay);
    ReportBought(index);
    if (how.closeAfterReport > 0) co_await eng::wait(how.closeAfterReport);
    // Comes last because it destroys the panel's node, and the report still needs the panel.
    Close();
}

}  // namespace game
