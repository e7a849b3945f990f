// The sweets game: scooping, pouring the pieces into the jars, and judging each spoonful.
#include "game/departments/sugar/sugar_panel.h"

#include "engine/base/log.h"
#include "engine/physics/physics_body.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "game/core/invoke_tool.h"
#include "game/departments/sugar/spoon_tool.h"
#include "game/departments/sugar/sugar_button_tool.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

// Runs the sweets counter as a cycle: one tap fills the spoon, the next pours it into that kind's
// jar. OnButtonClick receives bin taps, jar taps and spoon releases alike, and picks a first
// scoop, a refill or a pour from lastClick and isClickNew. A scoop is one tween sequence; a pour
// is a coroutine that drops pieces, moves them under the jar and then counts the spoonful. Taps
// are closed before each movement and reopened when it ends, so two movements do not overlap.
constexpr float kScoopSoundAfterSeconds = 0.7f;
constexpr float kDipDegrees = 20;
constexpr float kDipScale = 0.8f;
constexpr float kJarFadeSeconds = 0.5f;
constexpr float kToPourSeconds = 1;
constexpr float kTipSeconds = 0.5f;
constexpr float kFirstPieceSeconds = 0.3f;
constexpr float kEmptySpoonSeconds = 0.15f;
constexpr float kBackSeconds = 1;
constexpr float kErrorFlashSeconds = 0.6f;
constexpr int kPieceTiltDegrees = 30;  // pieces fall tilted, so they tumble into a heap  // three flashes of the shared wrong-choice step
constexpr int kCakeJar = static_cast<int>(SugarType::Cake);
constexpr int kChocolataJar = static_cast<int>(SugarType::Chocolata);

eng::Vec3 at(eng::Vec2 v) { return {v.x, v.y, 0}; }
}  // namespace

// A row's position is also its SugarType value, and the same number indexes rongqis,
// thisItemHaveCount and thisItemMaxCount. Reordering rows therefore means reordering all of them;
// only the spoon's children have their own numbering, through spoonChild.
const std::array<SugarPanel::Kind, SugarPanel::kKinds>& SugarPanel::Kinds() {
    static const std::array<Kind, kKinds> kinds = {{
        {"Sugar", {-201, 259}, {-157, 254}, 3, 3, 5, 8, Sound::ThingsDrop1},
        {"Jelly", {160, 230}, {114, 254}, 0, 3, 5, 7, Sound::ThingsDrop1},
        {"Seeds", {566, 262}, {397, 270}, 2, 3, 2, 15, Sound::ThingsDrop1},
        {"Cake", {524, 519}, {346, 431}, 4, 1, 2, 6, Sound::ThingsDrop2},
        {"Dount", {163, 519}, {110, 443}, 5, 3, 4, 7, Sound::ThingsDrop1},
        {"Chocolata", {-172, 490}, {-145, 443}, 1, 3, 2, 6, Sound::ThingsDrop3},
    }};
    return kinds;
}

void SugarPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f("spoonfulScaleCount", spoonfulScaleCount);
    f.required("spoonTrans", spoonTrans);
    f("lastClick", lastClick);
    f("isClickNew", isClickNew);
    f.required("rongqiHolder", rongqiHolder);
    f("rongqis", rongqis);
    f("sugarPanel", sugarPanel);
    f("isClickHolder", isClickHolder);
    f("pos", pos);
    f("thisItemHaveCount", thisItemHaveCount);
    f("thisItemMaxCount", thisItemMaxCount);
    f.required("insTrans", insTrans);
}

// The layout is chosen by the exact node name, "(Clone)" included. Under any other name the panel
// uses the phone coordinates and keeps its spoon scale.
bool SugarPanel::isTablet() const { return node().name() == "SugarPanel_Ipad(Clone)"; }

SpoonTool* SugarPanel::spoon() const {
    eng::Node* s = spoonTrans.get();
    return s ? s->getComponent<SpoonTool>() : nullptr;
}

void SugarPanel::StartGame() {
    OpenTaps();
    for (const eng::Handle<eng::Node>& jar : rongqis)
        if (jar) jar->setActive(false);
    if (isTablet()) spoonfulScaleCount = kTabletSpoonScale;
    if (eng::Node* spoonNode = spoonTrans.get()) spoonNode->setLocalScale({spoonfulScaleCount, spoonfulScaleCount, 1});
    // This check comes before the fixed jar indices below, which would read past the end of a
    // shorter list. OnButtonClick repeats it, so a wrong list also blocks scooping.
    if (rongqis.size() != kKinds) {
        eng::log::error("SugarPanel: " + std::to_string(rongqis.size()) + " jars instead of 6; no sweets can be poured");
        return;
    }
    for (int jar : {kChocolataJar, kCakeJar})
        if (eng::Node* wai = rongqis[jar] ? rongqis[jar]->find("wai") : nullptr) MakeTappable(*wai, false);
    for (const eng::Handle<eng::Node>& jar : rongqis)
        if (jar) MakeTappable(*jar.get(), true);
}

// Makes a tap on the target count as letting go of the spoon. An existing Button or FadeGroup is
// reused. Jars also need the FadeGroup because ShowOnlyJar fades them in through it; the "wai"
// children get only the button.
void SugarPanel::MakeTappable(eng::Node& target, bool isJar) {
    eng::Button* button = target.getComponent<eng::Button>();
    if (!button) button = target.addComponent<eng::Button>();
    button->addAction(callback(&SugarPanel::SpoonDragEnd));
    if (!isJar) return;
    eng::FadeGroup* group = target.getComponent<eng::FadeGroup>();
    if (!group) group = target.addComponent<eng::FadeGroup>();
    group->blocksInput = true;
    group->interactable = true;
}

// Uses the bin remembered by the last OnButtonClick. While there is none, the null handle makes
// the call return without effect.
void SugarPanel::SpoonDragEnd() { OnButtonClick(sugarPanel.get(), true); }

void SugarPanel::OnButtonClick(SugarButtonTool* bin, bool isSpoonDrag) {
    if (!TapsOpen() || !bin || isBought()) return;
    sugarPanel = bin;
    const std::string& name = bin->thisButtonName;
    int index = -1;
    for (int i = 0; i < kKinds; ++i)
        if (Kinds()[i].name == name) index = i;
    if (index < 0) {
        eng::log::error("没找到目标！" + name);
        return;
    }
    if (rongqis.size() != kKinds) return;  // told at the start
    const Kind& kind = Kinds()[index];
    SugarType type = static_cast<SugarType>(index);
    // For example, the first tap on Jelly scoops, the second pours and sets isClickNew, and the
    // third refills. Tapping Cake while Jelly is on the spoon starts a first scoop of Cake and
    // pours nothing.
    if (lastClick != name) {
        FirstScoop(kind, type);
    } else if (isClickNew) {
        Rescoop(kind);
    } else {
        isClickHolder = false;
        eng::log::message("勺子倒出区");
        CloseTaps();
        startRoutine(OnSpoonDownFood(type, kind.spoonChild, index, isSpoonDrag));
    }
}

void SugarPanel::FirstScoop(const Kind& kind, SugarType type) {
    eng::log::message("第一次点击");
    CloseTaps();
    lastClick = std::string(kind.name);
    // The spoon holds one child per kind, so the previous sweet must be hidden before PlayScoop
    // fades in the new one.
    if (eng::Node* spoonNode = spoonTrans.get())
        for (eng::FadeGroup* group : spoonNode->getComponentsInChildren<eng::FadeGroup>(true)) group->alpha = 0;
    // Timed to the moment the spoon is squeezed in PlayScoop, 0.7 s into the sequence.
    startRoutine(InvokeTool::InvokeMethord(kScoopSoundAfterSeconds, [] { AudioControler::PlaySound(Sound::ShovelThings, 1); }));
    PlayScoop(kind, callback(&SugarPanel::OpenTaps));
    ShowOnlyJar(type, true);
    isClickNew = false;
    // From here getCorrectTransform points at the jar holder instead of a bin.
    isClickHolder = true;
}

// Refills with the same kind, so the jar is already showing and the spoon's other sweets are
// already hidden. isClickNew is cleared only once the spoon is full again, which makes the next
// tap a pour.
void SugarPanel::Rescoop(const Kind& kind) {
    isClickHolder = true;
    eng::log::message("勺子再次盛放东西");
    CloseTaps();
    PlayScoop(kind, whileAlive<SugarPanel>([](SugarPanel& panel) {
        panel.isClickNew = false;
        panel.OpenTaps();
    }));
}

// 0-0.5 s to the bin, 0.5-0.7 s dip, 0.7-0.9 s squeeze, 0.9-1.1 s up again with the sweet showing.
void SugarPanel::PlayScoop(const Kind& kind, std::function<void()> onDone) {
    eng::Node* spoonNode = spoonTrans.get();
    if (!spoonNode) return;
    // Scales are multiples of the panel's own spoon scale, so the squeeze to 0.8 looks the same on
    // a tablet, and the last step restores exactly the scale set in StartGame.
    float s = spoonfulScaleCount;
    eng::SequenceRef scoop = eng::tween::sequence(this);
    scoop.insert(0, eng::tween::moveLocal(spoonNode, ScoopPoint(kind), 0.5f))
        .insert(0.5f, eng::tween::rotateLocal(spoonNode, {0, 0, kDipDegrees}, 0.2f))
        .insert(0.7f, eng::tween::scale(spoonNode, {kDipScale * s, kDipScale * s, 1}, 0.2f))
        .insert(0.9f, eng::tween::rotateLocal(spoonNode, {0, 0, 0}, 0.2f))
        .insert(0.9f, eng::tween::scale(spoonNode, {s, s, 1}, 0.2f));
    // Runs from 0.9 to 1.05 s, so the sweet is fully visible before the sequence ends at 1.1 s and
    // onDone reopens the taps.
    if (eng::Node* sweet = spoonNode->child(static_cast<size_t>(kind.spoonChild)))
        if (eng::FadeGroup* group = sweet->getComponent<eng::FadeGroup>()) scoop.insert(0.9f, eng::tween::fade(group, 1, 0.15f));
    scoop.onComplete(std::move(onDone));
}

void SugarPanel::ShowOnlyJar(SugarType type, bool fadeIn) {
    for (const eng::Handle<eng::Node>& jar : rongqis)
        if (jar) jar->setActive(false);
    eng::Node* jar = rongqis[static_cast<size_t>(type)].get();
    if (!jar) return;
    jar->setActive(true);
    if (eng::FadeGroup* group = jar->getComponent<eng::FadeGroup>(); group && fadeIn) {
        // Alpha is cleared before the tween starts; otherwise a jar shown earlier would already be
        // opaque and would not fade in.
        group->alpha = 0;
        eng::tween::fade(group, 1, kJarFadeSeconds).owner(this);
    }
}

// Each step starts a tween and then waits for its length: 1 + 0.5 + 0.3 + 0.15 + 0.5 + 1 = 3.45 s
// in all. The spoon can be destroyed during a wait, so spoonHandle is tested again before
// spoonNode is used.
eng::Routine SugarPanel::OnSpoonDownFood(SugarType itemType, int thisItemChildId, int rongqiIndex, bool isSpoon) {
    const Kind& kind = Kinds()[static_cast<size_t>(itemType)];
    eng::Node* spoonNode = spoonTrans.get();
    if (!spoonNode) co_return;
    eng::Handle<eng::Node> spoonHandle(spoonNode);
    SpoonTool* tool = spoon();
    // After a drag the spoon stands where the finger left it, so the way back is the place saved
    // before the drag. After a bin tap its present position is the way back.
    pos = isSpoon && tool ? at(tool->LocaPos) : spoonNode->localPosition();
    eng::tween::moveLocal(spoonNode, PourPoint(), kToPourSeconds).owner(this);
    co_await eng::wait(kToPourSeconds);
    if (!spoonHandle) co_return;
    eng::tween::rotateLocal(spoonNode, {0, 0, kDipDegrees}, kTipSeconds).owner(this);
    co_await eng::wait(kTipSeconds);

    eng::log::message("容器收到了物品:" + std::string(kind.name));
    eng::Random& random = world().random();
    eng::Handle<eng::Node> jar = rongqis[static_cast<size_t>(rongqiIndex)];
    eng::Handle<eng::Node> first(DropPiece(kind, {static_cast<float>(random.range(-2, 1)), 0, 0}));
    co_await eng::wait(kFirstPieceSeconds);
    // Pieces start under insTrans and are moved under the jar, because Defeat and PiecesIn find
    // them by searching the jar's children.
    if (first && jar) first->setParent(jar.get(), true);
    // The limit is drawn afresh at each check. With a basePieces of 5, passes 0 to 2 always run,
    // pass 3 needs a draw of -1, and pass 4 cannot run, so at most 4 pieces follow the first.
    for (int i = 0; i < kind.basePieces + random.range(-2, -1); ++i) {
        eng::Vec3 place{static_cast<float>(random.range(-2, 1)), static_cast<float>(random.range(0, 3)), 0};
        eng::Node* piece = DropPiece(kind, place);
        if (piece && jar) piece->setParent(jar.get(), true);
    }
    if (!spoonHandle) co_return;
    if (eng::Node* sweet = spoonNode->child(static_cast<size_t>(thisItemChildId)))
        if (eng::FadeGroup* group = sweet->getComponent<eng::FadeGroup>())
            eng::tween::fade(group, 0, kEmptySpoonSeconds).owner(this);
    co_await eng::wait(kEmptySpoonSeconds);
    if (!spoonHandle) co_return;
    eng::tween::rotateLocal(spoonNode, {0, 0, 0}, kTipSeconds).owner(this);
    co_await eng::wait(kTipSeconds);
    if (!spoonHandle) co_return;
    AudioControler::PlaySound(kind.dropSound, 1);
    eng::tween::moveLocal(spoonNode, pos, kBackSeconds).owner(this);
    co_await eng::wait(kBackSeconds);

    // The spoon is now empty, so the next tap on the same bin refills it instead of pouring.
    isClickNew = true;
    OpenTaps();
    int& count = thisItemHaveCount[static_cast<size_t>(itemType)];
    // Counts spoonfuls, not pieces. A wrong kind is judged at its first spoonful; the wanted kind
    // succeeds only when the count equals its maximum, and below that nothing is judged.
    count += 1;
    if (static_cast<int>(itemType) != needBuyId)
        Defeat(itemType, rongqiIndex);
    else if (count == thisItemMaxCount[static_cast<size_t>(itemType)])
        ShowSuccess();
}

// One piece from a random template of `kind`, under insTrans at `place`; null (logged) when the
// template is missing.
eng::Node* SugarPanel::DropPiece(const Kind& kind, eng::Vec3 place) {
    eng::Node* holder = insTrans.get();
    if (!holder) return nullptr;
    // Templates are numbered from 0, as in "SugarItems/Jelly0", so the last valid number is
    // pieceVariants - 1.
    int variant = world().random().range(0, kind.pieceVariants - 1);
    std::string path = "SugarItems/" + std::string(kind.name) + std::to_string(variant);
    eng::Node* piece = eng::instantiate(world(), path, holder);
    if (!piece) {
        eng::log::warning("SugarPanel: no piece template \"" + path + "\"");
        return nullptr;
    }
    piece->setLocalPosition(place);
    piece->setLocalRotation({0, 0, static_cast<float>(world().random().range(-kPieceTiltDegrees, kPieceTiltDegrees))});
    piece->setLocalScale({1, 1, 1});
    return piece;
}

void SugarPanel::ShowSuccess() { JudgeRight(); }

// Input stays open during the flash; the jar is emptied when the flash ends.
void SugarPanel::Defeat(SugarType itemType, int rongqiIndex) {
    JudgeWrong();
    // The indices are captured by value because the lambda runs 0.6 s later. The count is reset
    // even if the jar is gone, and only nodes with a PhysicsBody are destroyed, so the jar's other
    // children stay.
    startRoutine(InvokeTool::InvokeMethord(kErrorFlashSeconds, whileAlive<SugarPanel>([itemType, rongqiIndex](SugarPanel& panel) {
        panel.thisItemHaveCount[static_cast<size_t>(itemType)] = 0;
        eng::Node* jar = panel.rongqis[static_cast<size_t>(rongqiIndex)].get();
        if (!jar) return;
        for (eng::PhysicsBody* body : jar->getComponentsInChildren<eng::PhysicsBody>(true)) body->node().destroy();
    })));
}

// A piece is recognised by its PhysicsBody. One still under insTrans, as the first is for 0.3 s,
// is not included. An index beyond the jar list gives an empty result.
std::vector<eng::Node*> SugarPanel::PiecesIn(SugarType kind) const {
    std::vector<eng::Node*> pieces;
    size_t index = static_cast<size_t>(kind);
    eng::Node* jar = index < rongqis.size() ? rongqis[index].get() : nullptr;
    if (!jar) return pieces;
    for (eng::PhysicsBody* body : jar->getComponentsInChildren<eng::PhysicsBody>(true)) pieces.push_back(&body->node());
    return pieces;
}

// The order matters: nothing once bought, then the jar holder while the spoon is loaded, whatever
// its kind, and otherwise the bin of the wanted kind. OnButtonClick clears isClickHolder as a pour
// begins, so the bin is already the answer during the pour.
eng::Node* SugarPanel::getCorrectTransform() {
    if (isBought()) return nullptr;
    if (isClickHolder) return rongqiHolder.get();
    for (SugarButtonTool* bin : node().getComponentsInChildren<SugarButtonTool>())
        if (bin->thisButtonName == needBuyName) return &bin->node();
    return nullptr;
}

eng::Vec3 SugarPanel::ScoopPoint(const Kind& kind) const { return at(isTablet() ? kind.scoopTablet : kind.scoopPhone); }
eng::Vec3 SugarPanel::PourPoint() const { return at(isTablet() ? kPourTablet : kPourPhone); }

}  // namespace game
