// The produce game: flights to the cart and to the garbage can, the judgement of each piece, the
// progress bar, and the hand-over to the weighing station.
#include "game/departments/vegetables/vegetables_panel.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/departments/vegetables/fruit_button_tool.h"
#include "game/departments/vegetables/take_weight_panel.h"
#include "game/hub/game_controler.h"
#include "game/panels/cart_picture.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;
// Takes one round of buying from the chosen piece to the weighing station. SetFruit sends a piece
// on one of two flights, to the can if it is bad and otherwise to the next cart slot, and the
// right kind is judged only when it lands, in Arrival. BackOnShelf is the usual end of both,
// giving the piece a new look and opening the taps; the last good piece goes to Succeed instead.
// count is both the number of pieces bought and the index of the next free slot. Delayed steps
// hold pieces by handle, since a piece may be gone by then.
constexpr eng::Vec3 kShelfPlace{0, 0, 0};
}  // namespace

void VegetablesPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f.required("carNei", carNei);
    f.required("carWai", carWai);
    f("fruitImages", fruitImages);
    f("count", count);
    f.required("sliderImage", sliderImage);
    f.required("garbgeTrans", garbgeTrans);
}

// Thirds are rounded down to two digits, and the default case makes the finished bar exactly full.
// Whatever is not 0, 1 or 2 also gives a full bar.
float VegetablesPanel::ProgressFor(int pieces) {
    switch (pieces) {
        case 0: return 0;
        case 1: return 0.33f;
        case 2: return 0.66f;
        default: return 1;
    }
}

void VegetablesPanel::StartGame() {
    OpenTaps();
    const Model* visit = Ctrl ? Ctrl->model.get() : nullptr;
    DressTheCart(carNei.get(), carWai.get(), visit ? visit->chooseCar : 0);
    // The game still starts with too few slots. With two, for example, count stops at 2 and
    // SetFruit puts further good pieces back, so Succeed is not reached.
    if (fruitImages.size() < kPiecesToBuy)
        eng::log::warning("VegetablesPanel: the cart has " + std::to_string(fruitImages.size()) + " slots for " +
                          std::to_string(kPiecesToBuy) + " pieces");
    if (eng::Image* bar = sliderImage.get()) bar->fillAmount = ProgressFor(count);
}

void VegetablesPanel::SetFruit(FruitButtonTool& targertFruit) {
    // Badness is tested before the kind, so even a bad piece of the wanted kind goes to the can
    // and does not count.
    if (targertFruit.isBed)
        TakeOutInGarbgeCan(targertFruit);
    else if (count < static_cast<int>(fruitImages.size()) && fruitImages[static_cast<size_t>(count)])
        FlyToSlot(targertFruit);
    else  // no free slot: the piece stays where it is
        startRoutine(InvokeTool::InvokeMethord(kBackSeconds, [this, piece = eng::Handle<FruitButtonTool>(&targertFruit)] {
            if (FruitButtonTool* p = piece.get()) BackOnShelf(*p);
        }));
}

// ---- a good piece: to the next free slot and back to the shelf

void VegetablesPanel::FlyToSlot(FruitButtonTool& piece) {
    // The target is the slot's world position, because the piece and the slot have different
    // parents. Arrival looks the slot up again by count, so count must not change during the
    // flight.
    eng::Vec3 slot = fruitImages[static_cast<size_t>(count)]->node().position();
    eng::Handle<FruitButtonTool> flying(&piece);
    eng::tween::move(&piece.node(), slot, kFlySeconds).owner(this).onComplete(callback(&VegetablesPanel::Arrival, flying));
}

void VegetablesPanel::Arrival(eng::Handle<FruitButtonTool> arrived) {
    FruitButtonTool* piece = arrived.get();
    if (!piece) {
        OpenTaps();
        return;
    }
    // The piece is made transparent before it jumps home, so the jump is not seen. It does not
    // stay in the cart; the slot's own image stands for it there.
    if (eng::FadeGroup* group = piece->group()) group->alpha = 0;
    piece->node().setLocalPosition(kShelfPlace);
    piece->FruitShow();
    // A wrong piece leaves count alone, so the same slot waits for the next one.
    if (static_cast<int>(piece->fruitType) != needBuyId) {
        ShowError();
        BackOnShelf(*piece);
        return;
    }
    AudioControler::PlaySound(Sound::ItemInBox, 1);
    if (eng::Image* slot = fruitImages[static_cast<size_t>(count)].get()) {
        slot->sprite = GetSprite::GetTheSprite("Fruits/" + needBuyName);
        slot->setNativeSize();
        slot->setEnabled(true);
        slot->node().setActive(true);
    }
    ++count;
    if (eng::Image* bar = sliderImage.get()) bar->fillAmount = ProgressFor(count);
    if (count < kPiecesToBuy) {
        BackOnShelf(*piece);
        return;
    }
    // BackOnShelf would open the taps again, so the last piece only gets its new look here.
    RollTheLook(*piece);
    Succeed();
}

void VegetablesPanel::RollTheLook(FruitButtonTool& piece) {
    // With kBadChanceInTen at 2 the threshold is 8, so a draw of 8 or 9 makes the piece bad and a
    // lower one makes it good.
    piece.SetBadFruit(world().random().range(0, 9) >= 10 - kBadChanceInTen);
}

void VegetablesPanel::BackOnShelf(FruitButtonTool& piece) {
    // The new look is settled before the taps open, so a choice is made on what the piece shows
    // now.
    RollTheLook(piece);
    OpenTaps();
}

// ---- a bad piece: into the garbage can

void VegetablesPanel::TakeOutInGarbgeCan(FruitButtonTool& piece) {
    eng::Node* can = garbgeTrans.get();
    eng::Handle<FruitButtonTool> thrown(&piece);
    // Once in, the can stays in, and later bad pieces skip the slide. Without a can the call still
    // goes on to FlyIntoCan, which opens the taps again.
    if (!can || can->localPosition().y == kCanInY) {
        FlyIntoCan(thrown);
        return;
    }
    eng::tween::moveLocalY(can, kCanInY, kCanSlideSeconds).owner(this).onComplete(callback(&VegetablesPanel::FlyIntoCan, thrown));
}

void VegetablesPanel::FlyIntoCan(eng::Handle<FruitButtonTool> thrown) {
    FruitButtonTool* piece = thrown.get();
    eng::Node* can = garbgeTrans.get();
    if (!piece || !can) {
        OpenTaps();
        return;
    }
    eng::SequenceRef flight = eng::tween::sequence(this).append(eng::tween::move(&piece->node(), can->position(), kFlySeconds));
    // The fade runs beside the move, from 0.8 s for the remaining 0.2 s, so the piece is fully
    // transparent just as it reaches the can.
    if (eng::FadeGroup* group = piece->group())
        flight.insert(kFadeIntoCanAt, eng::tween::fade(group, 0, kFlySeconds - kFadeIntoCanAt));
    flight.appendCallback(whileAlive<VegetablesPanel>([thrown](VegetablesPanel& panel) {
        FruitButtonTool* p = thrown.get();
        if (!p) return;
        p->node().setLocalPosition(kShelfPlace);
        p->FruitShow();
        panel.BackOnShelf(*p);
    }));
}

// ---- judging

void VegetablesPanel::ShowError() { JudgeWrong(); }

// The shared overlay and sparkle; then, instead of the report, the hand-over to the weighing station.
void VegetablesPanel::Succeed() {
    CloseTaps();  // for good
    eng::FadeGroup* overlay = rightCg.get();
    if (!overlay) return;
    eng::Image* wanted = needBuyImage.get();
    ShowRightOverlay(*overlay, wanted ? &wanted->node() : nullptr, [this] {
        ToolBool::isOpeningPanel = false;  // the weighing station may open
        startRoutine(InvokeTool::InvokeMethord(kHandOverSeconds, [this] { HandOverToTheScale(); }));
    });
}

// This panel closes first and the station opens after, so the station's panel lock holds while it
// is up (closing after would clear it).
void VegetablesPanel::HandOverToTheScale() {
    eng::Handle<GameControler> hub = Ctrl;
    // Close may end this panel's life, so the hub, the id and the list entry are copied first and
    // no member is read after it.
    int id = needBuyId, entry = nb;
    Close();
    GameControler* ctrl = hub.get();
    BasePanel* opened = ctrl ? ctrl->OpenPanel(GamePanel::TakeWeightPanel) : nullptr;
    TakeWeightPanel* scale = opened ? opened->node().getComponent<TakeWeightPanel>() : nullptr;
    if (!scale) {
        eng::log::error("VegetablesPanel: the weighing station did not open; the produce is not bought");
        return;
    }
    scale->InitTheWeightPanel(id, entry);
}

eng::Node* VegetablesPanel::getCorrectTransform() {
    if (count >= kPiecesToBuy) return nullptr;
    for (FruitButtonTool* piece : node().getComponentsInChildren<FruitButtonTool>())
        if (static_cast<int>(piece->fruitType) == needBuyId) return &piece->node();
    return nullptr;
}

}  // namespace game
