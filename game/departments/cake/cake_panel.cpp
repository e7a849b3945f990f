// The bakery: options by step, videos for the paid ones, placing each layer, the tray and the finish.
#include "game/departments/cake/cake_panel.h"

#include <array>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/core/audio_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/core/singleton.h"
#include "game/hub/game_controler.h"
#include "game/panels/free_choices.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

// Per step, which of the four options a video unlocks.
constexpr std::array<std::array<bool, CakePanel::kOptions>, CakePanel::kSteps> kPaid = {{
    {false, true, true, false},    // bottom: 0 and 3 free
    {true, true, false, false},    // outside: 2 and 3 free
    {true, false, true, false},    // top: 1 and 3 free
    {false, true, false, true},    // box: 0 and 2 free
    {false, false, false, false},  // ribbon: all free
}};

// Target sizes for sizeTo. The outside ends up 11 wider and 7 taller than the bottom it replaces.
constexpr eng::Vec2 kBottomSize{333, 262};
constexpr eng::Vec2 kOutsideSize{344, 269};
constexpr eng::Vec2 kBoxSize{362, 269};
constexpr float kTopScale = 1.2f;
// Must stay longer than kPlaceSeconds: at 0.4 s the bottom disappears 0.05 s after the outside has
// settled over it at 0.35 s.
constexpr float kBottomGoesAfter = 0.4f;
// Both the puff's lifetime and the time the box and ribbon steps wait behind it, so the picture
// returns as the puff goes.
constexpr float kEffectSeconds = 0.5f;
constexpr float kRibbonPuffAfter = 0.2f;
constexpr float kCheerSeconds = 1.5f;
constexpr float kPuffScale = 130;
constexpr size_t kCakeChild = 2;  // the table's child the box step replaces and the ribbon step hides

// The option becomes a child first, because the move's target is local: zero then means the
// parent's own origin.
void placeAt(eng::Node& option, eng::Node& parent) {
    option.setParent(&parent, true);
    eng::tween::moveLocal(&option, {0, 0, 0}, CakePanel::kPlaceSeconds);
}

// An option without a RectSize keeps its size; the placing move is not affected.
void sizeTo(eng::Node& option, eng::Vec2 size) {
    if (eng::RectSize* rect = option.getComponent<eng::RectSize>()) eng::tween::size(rect, size, CakePanel::kPlaceSeconds);
}

// Switches the picture alone. The node stays active and keeps its place among its siblings, so
// TableChild still finds it by number. A null node is accepted because callers pass handles that
// may have emptied during a wait.
void showImage(eng::Node* node, bool shown) {
    if (eng::Image* image = node ? node->getComponent<eng::Image>() : nullptr) image->setEnabled(shown);
}
}  // namespace

// Numbers outside the table count as free: (DaoGaoDi, 1) reads kPaid[0][1] and needs a video,
// while index 4 gives false. Such an index then reaches ButtonClickContinue, which checks it
// against the real row and reopens the taps.
bool CakePanel::NeedsVideo(ButtonType step, int index) {
    auto s = static_cast<size_t>(step);
    return s < kPaid.size() && index >= 0 && index < kOptions && kPaid[s][static_cast<size_t>(index)];
}

void CakePanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f.required("mainTableTransform", mainTableTransform);
    f.required("cakeUpTrans", cakeUpTrans);
    f.required("boxUpTrans", boxUpTrans);
    f("clickButton", clickButton);
    f("BTP", BTP);
    f("bix", bix);
    f.required("rightTrans", rightTrans);
    // ChangeRight picks rows by step number, so this list has to run bottom, outside, top, box,
    // ribbon.
    f("buttonParents", buttonParents);
    f("daogaoDiButtons", daogaoDiButtons);
    f("dangaoWaiButtons", dangaoWaiButtons);
    f("dangaoShangButtons", dangaoShangButtons);
    f("dangaoHeButtons", dangaoHeButtons);
    f("dangaoDaiButtons", dangaoDaiButtons);
    f("player", player);
}

// Every choice makes a cake and none is wrong, so the wanted picture is "a cake", the list's own
// cake: one round cake with no particular colour or topping.
std::string CakePanel::WantedSprite() const { return ItemCatalog::CakeWantedImagePath(); }

// The ribbon row is also the answer for a value that matches no case, so the returned reference is
// valid on every path.
const std::vector<eng::Handle<eng::Button>>& CakePanel::Options(ButtonType step) const {
    switch (step) {
        case ButtonType::DaoGaoDi: return daogaoDiButtons;
        case ButtonType::DaoGaoWai: return dangaoWaiButtons;
        case ButtonType::DaoGaoShang: return dangaoShangButtons;
        case ButtonType::Box: return dangaoHeButtons;
        case ButtonType::BoxDai: break;
    }
    return dangaoDaiButtons;
}

// Wires the options of the five rows and passes each row to OfferOnlyFreeChoices with its paid
// flags. A button's position in its list is its option number, the same number NeedsVideo and the
// Model's cake ids use.
void CakePanel::StartGame() {
    OpenTaps();
    offer_ = node().addComponent<RewardedOffer>();
    for (int step = 0; step < kSteps; ++step) {
        const auto& options = Options(static_cast<ButtonType>(step));
        std::vector<Choice> row;
        for (size_t k = 0; k < options.size(); ++k) {
            eng::Button* option = options[k].get();
            // A missing button still adds an entry with a null node, so positions in the row stay
            // equal to option numbers.
            row.push_back({option ? &option->node() : nullptr, NeedsVideo(static_cast<ButtonType>(step), static_cast<int>(k))});
            if (!option) continue;
            eng::Handle<eng::Button> tapped(option);
            auto type = static_cast<ButtonType>(step);
            int index = static_cast<int>(k);
            option->addAction(whileAlive<CakePanel>([tapped, type, index](CakePanel& panel) {
                panel.OnButtonClick(type, index);
                if (eng::Button* button = tapped.get()) button->interactable = false;
                panel.clickButton = tapped;
            }));
        }
        OfferOnlyFreeChoices(row);
    }
    // Replaces whatever the field held when a "Players" child exists; without an Armature below it
    // the baker's animations are skipped.
    if (eng::Node* players = node().find("Players")) player = players->getComponentInChildren<eng::Armature>();
}

// Closing the taps first allows one choice at a time. A free option is placed at once; a paid one
// waits for its video, and the taps stay closed until the placing or a failed offer opens them.
void CakePanel::OnButtonClick(ButtonType buttonType, int buttonIndex) {
    if (!TapsOpen()) return;
    CloseTaps();
    if (!NeedsVideo(buttonType, buttonIndex)) {
        PlayContinue(buttonType, buttonIndex);
        return;
    }
    // Kept in members because the grant runs later and reads them then. A second tap returns above
    // while the taps are closed, so it cannot replace them.
    BTP = buttonType;
    bix = buttonIndex;
    auto grant = whileAlive<CakePanel>([](CakePanel& panel) {
        panel.PlayContinue(panel.BTP, panel.bix);
        Singleton<FirebaseAnalyticsManager>::Instance().LogEvent("finish_cakead");
    });
    auto gaveNothing = callback(&CakePanel::OnVideoGaveNothing);
    RewardedOffer* offer = offer_.get();
    // With no offer component or no loaded video nothing will call back later, so the taps are
    // reopened here.
    if (!offer || offer->Request("showrewardad_cakead", grant, gaveNothing) == RewardedOffer::Answer::NotLoaded) OpenTaps();
}

// A video that gave nothing lets the child tap again, the unwatched option too. A watched one is
// not heard of here: its option's step reopens the taps when it is done.
void CakePanel::OnVideoGaveNothing() {
    OpenTaps();
    if (eng::Button* option = clickButton.get()) option->interactable = true;
}

void CakePanel::PlayContinue(ButtonType buttonType, int buttonIndex) {
    startRoutine(ButtonClickContinue(buttonType, buttonIndex));
}

// Counts the table's children as they are now, so an earlier reparenting or removal can change
// which node a number names.
eng::Node* CakePanel::TableChild(size_t index) const {
    eng::Node* table = mainTableTransform.get();
    return table ? table->child(index) : nullptr;
}

// The option and the table are held by handle across every wait, never by address.
eng::Routine CakePanel::ButtonClickContinue(ButtonType step, int index) {
    const auto& options = Options(step);
    // OnButtonClick has closed the taps by now, so leaving early must reopen them or the panel
    // would stop answering.
    if (index < 0 || index >= static_cast<int>(options.size()) || !options[static_cast<size_t>(index)] || !mainTableTransform) {
        OpenTaps();
        co_return;
    }
    eng::Handle<eng::Node> option(&options[static_cast<size_t>(index)]->node());
    eng::Handle<eng::Node> table(mainTableTransform);
    if (step != ButtonType::BoxDai) {  // steps 1 to 4 first bring the option over the table
        // Slides sideways only, keeping the option's own y and z; the step's own move then brings
        // it down. A bottom layer therefore takes 1.0 + 0.35 = 1.35 s from here to the cheer.
        eng::Vec3 at = option->position();
        eng::tween::move(option.get(), {table->position().x, at.y, at.z}, kToTableSeconds).owner(this);
        co_await eng::wait(kToTableSeconds);
        // The option or the table may have been destroyed during the second of waiting, and both
        // are dereferenced below.
        if (!option || !table) {
            OpenTaps();
            co_return;
        }
    }
    switch (step) {
        case ButtonType::DaoGaoDi:
            placeAt(*option.get(), *table.get());
            sizeTo(*option.get(), kBottomSize);
            co_await eng::wait(kPlaceSeconds);
            break;
        case ButtonType::DaoGaoWai: {
            // Looked up before placeAt puts the outside under the table, so the search cannot
            // return the new layer itself.
            eng::Image* bottom = table->getComponentInChildren<eng::Image>();
            eng::Handle<eng::Node> laid(bottom ? &bottom->node() : nullptr);
            startRoutine(InvokeTool::InvokeMethord(kBottomGoesAfter, [laid] {
                if (eng::Node* gone = laid.get()) gone->destroy();
            }));
            placeAt(*option.get(), *table.get());
            sizeTo(*option.get(), kOutsideSize);
            co_await eng::wait(kPlaceSeconds);
            break;
        }
        case ButtonType::DaoGaoShang:
            // Without a place for the top the option stays where it is, but the step still
            // finishes and the next row comes.
            if (eng::Node* top = cakeUpTrans.get()) {
                option->setParent(top, true);
                eng::tween::scale(option.get(), {kTopScale, kTopScale, 1}, kPlaceSeconds);
                eng::tween::moveLocal(option.get(), {0, 0, 0}, kPlaceSeconds);
            }
            co_await eng::wait(kPlaceSeconds);
            break;
        case ButtonType::Box:
            // The top was parented to cakeUpTrans in the step before, so it is removed separately
            // from the table's child.
            if (eng::Node* body = TableChild(kCakeChild)) body->destroy();
            if (eng::Node* top = cakeUpTrans ? cakeUpTrans->child(0) : nullptr) top->destroy();
            placeAt(*option.get(), *table.get());
            sizeTo(*option.get(), kBoxSize);
            // Hidden while it moves and grows: placing ends at 0.35 s, and the picture returns at
            // 0.5 s, when the puff is due to go.
            showImage(option.get(), false);
            ShowEffect();
            co_await eng::wait(kEffectSeconds);
            showImage(option.get(), true);
            // The option number is stored as the box's id; without a hub or Model the step goes on
            // unrecorded.
            if (GameControler* hub = Ctrl.get(); hub && hub->model) hub->model->cakeBoxId = index;
            break;
        // The ribbon skips the slide over the table. At 0.2 s the box picture is hidden, the puff
        // starts and the tapped option is removed; at 0.7 s the box returns with the lid's
        // matching ribbon switched on.
        case ButtonType::BoxDai: {
            placeAt(*option.get(), *table.get());
            co_await eng::wait(kRibbonPuffAfter);
            showImage(TableChild(kCakeChild), false);
            ShowEffect();
            if (eng::Node* ribbon = option.get()) ribbon->destroy();
            co_await eng::wait(kEffectSeconds);
            showImage(TableChild(kCakeChild), true);
            // The lid's children are matched by option number: option 2 activates child 2.
            if (eng::Node* ribbon = boxUpTrans ? boxUpTrans->child(static_cast<size_t>(index)) : nullptr)
                ribbon->setActive(true);
            if (GameControler* hub = Ctrl.get(); hub && hub->model) hub->model->cakeDaiId = index;
            ShowHappy();
            Victory();
            OpenTaps();
            // Returns past the shared ending below, since no row follows the ribbon.
            co_return;
        }
    }
    // Shared ending of the first four steps.
    ShowHappy();
    ChangeRight(static_cast<int>(step));
    OpenTaps();
}

// The tray slides out, swaps its row while out of sight, and slides back.
void CakePanel::ChangeRight(int nextClickType) {
    eng::Node* tray = rightTrans.get();
    if (!tray) return;
    eng::tween::moveLocalX(tray, kTrayOutX, kTraySeconds).owner(this).onComplete(whileAlive<CakePanel>([nextClickType](CakePanel& panel) {
        // Gives null for a number outside the list, so a short list leaves the tray without a next
        // row instead of reading past the end.
        auto row = [&panel](int i) -> eng::Node* {
            return i >= 0 && i < static_cast<int>(panel.buttonParents.size()) ? panel.buttonParents[static_cast<size_t>(i)].get()
                                                                               : nullptr;
        };
        if (eng::Node* done = row(nextClickType)) done->setActive(false);
        if (eng::Node* next = row(nextClickType + 1)) next->setActive(true);
        if (eng::Node* back = panel.rightTrans.get()) eng::tween::moveLocalX(back, kTrayInX, kTraySeconds).owner(&panel);
    }));
}

// Returns at once; the puff is removed by its own routine, so a step that needs to wait for it
// does so itself.
void CakePanel::ShowEffect() {
    eng::Node* table = mainTableTransform.get();
    eng::Node* puff = table ? eng::instantiate(world(), "QiPao", table) : nullptr;
    if (!puff) {
        eng::log::warning(node().name() + ": no puff template \"QiPao\"");
        return;
    }
    puff->setLocalPosition({0, 0, 0});
    puff->setLocalScale({kPuffScale, kPuffScale, 1});
    // Held by handle, since the puff may be gone with its table before the half second is over.
    eng::Handle<eng::Node> made(puff);
    startRoutine(InvokeTool::InvokeMethord(kEffectSeconds, [made] {
        if (eng::Node* gone = made.get()) gone->destroy();
    }));
}

// Does not wait for the cheer: the return to the other animation runs in its own routine 1.5 s
// later, so the tray can already slide meanwhile.
void CakePanel::ShowHappy() {
    AudioControler::PlaySound(Sound::Chooseright, 1);
    if (eng::Armature* baker = player.get()) baker->play("newAnimation_wanchengdanga", -1);
    eng::Handle<eng::Armature> baker(player);
    startRoutine(InvokeTool::InvokeMethord(kCheerSeconds, [baker] {
        if (eng::Armature* b = baker.get()) b->play("newAnimation_huanchong", -1);
    }));
}

// The cake is done: the overlay fades in, then Chooseright, the sparkle, the report and the close.
void CakePanel::Victory() { JudgeRight({.soundAfterFade = true}); }

}  // namespace game
