// The drinks game: choosing, rocking, the drop into the tray and the judgement of the lying drink.
#include "game/departments/drinks/drink_panel.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/departments/drinks/drink_panel_button_tool.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

constexpr float kRockDegrees = 2;
constexpr float kRockEdgeSeconds = 0.08f;  // from rest to a side, and back to rest at the end
constexpr float kRockSwingSeconds = 0.16f;  // from one side to the other
// 2 * 0.08 + 4 * 0.16 = 0.8 s, as long as the real rock, so the steps after it keep their timing
// when there is no holder.
constexpr float kNoHolderRockSeconds = 2 * kRockEdgeSeconds + 4 * kRockSwingSeconds;

std::string DrinkSprite(const std::string& name) { return "Drinks/" + name; }
}  // namespace

void DrinkPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f.required("drinkHolder", drinkHolder);
    f("isClickTheDownButton", isClickTheDownButton);
    f("clickName", clickName);
    f.required("downHorizontalLyingDrink", downHorizontalLyingDrink);
    f.required("closeState", closeState);
    f.required("openState", openState);
}

void DrinkPanel::StartGame() {
    OpenTaps();
    eng::Button* trayButton = downHorizontalLyingDrink->node().getComponent<eng::Button>();
    if (!trayButton) {
        eng::log::warning("DrinkPanel: the lying drink has no button; a dropped drink cannot be taken");
        return;
    }
    trayButton->addAction(callback(&DrinkPanel::OnTrayClick));
}

void DrinkPanel::OnButtonClick(DrinkPanelButtonTool& clickButton) {
    if (!TapsOpen() || isBought()) return;
    CloseTaps();
    SetSuccess();  // no hand while the drink is on its way
    SetRefrigeratorState(true);
    AudioControler::PlaySound(Sound::RockRf, 1);
    eng::Handle<DrinkPanelButtonTool> chosen(&clickButton);
    Rock().appendCallback([this, chosen] { OnRockEnd(chosen); });
}

// The fridge's rock on its base, 0.8 s in all; a sequence owned by the panel, so it ends with it.
eng::SequenceRef DrinkPanel::Rock() {
    eng::SequenceRef rock = eng::tween::sequence(this);
    eng::Node* holder = drinkHolder.get();
    if (!holder) return rock.appendInterval(kNoHolderRockSeconds);  // the fridge went with the panel
    auto to = [holder](float degrees, float seconds) { return eng::tween::rotateLocal(holder, {0, 0, degrees}, seconds); };
    return rock.append(to(kRockDegrees, kRockEdgeSeconds))
        .append(to(-kRockDegrees, kRockSwingSeconds))
        .append(to(kRockDegrees, kRockSwingSeconds))
        .append(to(-kRockDegrees, kRockSwingSeconds))
        .append(to(kRockDegrees, kRockSwingSeconds))
        .append(to(0, kRockEdgeSeconds));
}

void DrinkPanel::OnRockEnd(eng::Handle<DrinkPanelButtonTool> chosen) {
    DrinkPanelButtonTool* tool = chosen.get();
    if (!tool) {  // the shelf drink went while the fridge rocked: open the shelf again
        eng::log::warning("DrinkPanel: the chosen drink is gone; nothing drops");
        OpenTaps();
        SetContinue();
        SetRefrigeratorState(false);
        return;
    }
    AudioControler::PlaySound(Sound::ItemFlying, 1);
    clickName = tool->thisButtonName;
    tool->ClickThisAnim();
    startRoutine(InvokeTool::InvokeMethord(kDropAfterRockSeconds, [this] { DropIntoTray(); }));
}

void DrinkPanel::DropIntoTray() {
    AudioControler::PlaySound(Sound::ThingsDrop, 1);
    // From here OnTrayClick accepts the lying drink and getCorrectTransform points at it, while
    // isDrinkCanClick is still false and keeps the shelf locked.
    isClickTheDownButton = true;
    SetContinue();  // the hand may now point at the lying drink
    if (eng::Image* lying = downHorizontalLyingDrink.get()) {
        lying->sprite = GetSprite::GetTheSprite(DrinkSprite(clickName));
        if (!lying->sprite) eng::log::warning("DrinkPanel: no sprite \"Sprites/" + DrinkSprite(clickName) + "\"");
        // Must follow the sprite change, since the size is taken from the new picture.
        lying->setNativeSize();
        lying->node().setActive(true);
    }
    SetRefrigeratorState(false);
}

// Taken while a fresh drop waits, or while the judged drink rests in the tray with the shelf open;
// ignored while a drink rocks, drops or flies, so one drink is judged at a time.
void DrinkPanel::OnTrayClick() {
    if (isBought() || (!isClickTheDownButton && !TapsOpen())) return;
    eng::Image* lying = downHorizontalLyingDrink.get();
    eng::Image* wanted = needBuyImage.get();
    if (!lying || !wanted) return;
    isClickTheDownButton = false;
    CloseTaps();
    FlyToWantedPicture(lying->node(), clickName == needBuyName, kFlySeconds, [this] { OnTrayDrinkArrived(); });
}

void DrinkPanel::OnTrayDrinkArrived() {
    OpenTaps();
    if (clickName == needBuyName)
        JudgeRight({.reportDelay = kReportDelaySeconds});
    else
        JudgeWrong();
    SetRefrigeratorState(true);
    if (eng::Image* lying = downHorizontalLyingDrink.get()) lying->node().setLocalPosition(kTrayPlace);
}

eng::Node* DrinkPanel::getCorrectTransform() {
    if (isBought()) return nullptr;
    if (isClickTheDownButton) {
        eng::Image* lying = downHorizontalLyingDrink.get();
        return lying ? &lying->node() : nullptr;
    }
    const eng::Node* shelves = drinkHolder ? drinkHolder.get() : &node();
    for (DrinkPanelButtonTool* drink : shelves->getComponentsInChildren<DrinkPanelButtonTool>())
        if (drink->thisButtonName == needBuyName) return &drink->node();
    return nullptr;
}

// The two pictures are switched in opposite directions, so one shows at a time; a missing one is
// skipped. This changes the drawing only, and whether the shelf takes taps depends on
// isDrinkCanClick.
void DrinkPanel::SetRefrigeratorState(bool isClose) {
    if (eng::Image* closed = closeState.get()) closed->node().setActive(isClose);
    if (eng::Image* open = openState.get()) open->node().setActive(!isClose);
}

}  // namespace game
