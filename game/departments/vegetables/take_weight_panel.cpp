// The weighing station: the hand-over, the right button, the printed ticket, the ticket onto the
// bag, the purchase and the timed hints.
#include "game/departments/vegetables/take_weight_panel.h"

#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/ex_transform.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/departments/vegetables/born_star_controler.h"
#include "game/departments/vegetables/ticket_tool.h"
#include "game/departments/vegetables/vegetable_scale_tool.h"
#include "game/hub/game_controler.h"
#include "game/panels/cart_picture.h"
#include "game/panels/show_hind_click_class.h"
#include "game/panels/swap_or_click.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;
// Runs the weighing station as a chain of steps: InitTheWeightPanel stores the produce handed
// over, StartGame dresses the scene, OnButtonSucceedClick takes the right scale button and prints
// the ticket, TicketOntoTheBag flies it to the bag, TicketOnTheBag readies the bag's TicketTool,
// and Succeed judges the purchase. The flags isShowClickFruit, isShowingSwap and isShowPlasticBag
// mark the current step, and onPhysics reads them to choose which timed hint to give.
eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }
}  // namespace

void TakeWeightPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f("star", star);
    f("targetName", targetName);
    f("isShowingSwap", isShowingSwap);
    f("isShowPlasticBag", isShowPlasticBag);
    f("tipsTimer", tipsTimer);
    f("tipsTime", tipsTime);
    f("isShowClickFruit", isShowClickFruit);
    f.required("carNei", carNei);
    f.required("carWai", carWai);
    f.required("itemImage", itemImage);
    f.required("rightImage", rightImage);
    f.required("ticketImage", ticketImage);
    f.required("ticketOnItem", ticketOnItem);
}

// The entry is stored twice: needBuyId and nb serve at once, while handedId_ and handedEntry_ keep
// a copy from which StartGame restores the pair. The bag is shown here already, so StartGame calls
// ShowTheBag just for a station opened on its own.
void TakeWeightPanel::InitTheWeightPanel(int itemIndex, int needToBuy) {
    handedOver_ = true;
    handedId_ = itemIndex;
    handedEntry_ = needToBuy;
    nb = needToBuy;
    needBuyId = itemIndex;
    ShowTheBag(itemIndex);
}

// An id with no bag returns early and leaves targetName and the picture as they were.
void TakeWeightPanel::ShowTheBag(int id) {
    std::optional<std::string> bag = ItemCatalog::BagPicturePath(id);  // logs an id with no bag
    if (!bag) return;
    // Keeps what follows the last slash: in "a/b/name" rfind gives 3, so substr(4) leaves "name".
    // With no slash, npos + 1 wraps to 0 and the whole string is kept. PressOnTheScaleButton
    // compares the result with the buttons' names.
    targetName = bag->substr(bag->rfind('/') + 1);
    if (eng::Image* image = itemImage.get()) {
        image->sprite = GetSprite::GetTheSprite(*bag);
        if (!image->sprite) eng::log::warning("TakeWeightPanel: no sprite \"Sprites/" + *bag + "\"");
    }
}

// The entry handed over wins over the one the base found; opened on its own, the station weighs
// the list's produce.
void TakeWeightPanel::StartGame() {
    if (handedOver_) {
        needBuyId = handedId_;
        nb = handedEntry_;
    } else {
        ShowTheBag(needBuyId);
    }
    // ticketOnItem replaces the flying ticket when it lands and rightImage marks the pressed
    // button, so both stay hidden until their step shows them.
    ticketOnItem->node().setActive(false);
    rightImage->node().setActive(false);
    // Without a controller or a model the cart is dressed as choice 0.
    const Model* visit = Ctrl ? Ctrl->model.get() : nullptr;
    DressTheCart(carNei.get(), carWai.get(), visit ? visit->chooseCar : 0);
    star = node().getComponentInChildren<BornStarControler>();
    if (!star) eng::log::warning("TakeWeightPanel: no BornStarControler; no stars will fly");
}

void TakeWeightPanel::OnButtonSucceedClick(eng::Node& buttonTrans, const std::string& name) {
    if (!isShowClickFruit) return;
    // Cleared first, so a second press returns at the check above and cannot print again; it also
    // ends the scale-button hint.
    isShowClickFruit = false;
    AudioControler::PlaySound(Sound::ParticalSoundEffect, 1);
    if (BornStarControler* stars = star.get()) stars->SetParticalSystem(name);
    // Goes through all the scale buttons under the panel, not just the pressed one.
    for (VegetableScaleTool* button : node().getComponentsInChildren<VegetableScaleTool>()) {
        button->Disable();
        button->SetStatic();
    }
    rightImage->node().setPosition(buttonTrans.position());
    rightImage->node().setActive(true);
    PrintTheTicket();
}

// The ticket slides down out of the printer; printed, it is drawn outside the mask and takes a tap
// or a drag.
void TakeWeightPanel::PrintTheTicket() {
    // From here, and so during the slide too, the hint clock counts towards the drag hint.
    isShowingSwap = true;
    eng::tween::moveLocal(&ticketImage->node(), kTicketPrinted, kPrintSeconds).owner(this).onComplete(whileAlive<TakeWeightPanel>([](TakeWeightPanel& panel) {
        eng::Image* ticket = panel.ticketImage.get();
        if (!ticket) return;
        ticket->maskable = false;
        // Out of the printer the ticket is drawn over the bag it goes onto.
        eng::Node& bag = panel.itemImage->node();
        ticket->node().setParent(bag.parent() ? bag.parent() : &panel.node(), true);
        // The index counts among the new parent's children, so the reparenting has to come first.
        ticket->node().setSiblingIndex(EXTransform::GetTheIndexOfTheParent(bag) + 1);
        // Added once the slide is over, so the ticket cannot be taken while it is still coming out
        // of the printer.
        SwapOrClick* swap = ticket->node().addComponent<SwapOrClick>();
        swap->SetAction(panel.callback(&TakeWeightPanel::TicketOntoTheBag), true);
    }));
}

void TakeWeightPanel::TicketOntoTheBag() {
    eng::Node& ticket = ticketImage->node();
    isShowingSwap = false;
    if (GameControler* ctrl = Ctrl.get()) ctrl->ShowParasticalSystem(GameControler::ParType::LookNice, &ticket, kTicketBurstSeconds);
    // Switched off before the flight, so another tap or drag does not send the ticket off again.
    if (SwapOrClick* swap = ticket.getComponent<SwapOrClick>()) swap->setEnabled(false);
    eng::tween::move(&ticket, itemImage->node().position(), kTicketToBagSeconds).owner(this).onComplete(callback(&TakeWeightPanel::TicketOnTheBag));
}

void TakeWeightPanel::TicketOnTheBag() {
    // The bag's own ticket appears in the same step that hides the flown one, so the ticket seems
    // to stay where it landed.
    ticketOnItem->node().setActive(true);
    ticketImage->node().setActive(false);
    if (TicketTool* bag = node().getComponentInChildren<TicketTool>())
        bag->SetMove();
    else
        eng::log::warning("TakeWeightPanel: no TicketTool on the bag; it cannot go into the cart");
    isShowPlasticBag = true;
}

void TakeWeightPanel::Succeed() {
    if (isBought()) return;
    isShowPlasticBag = false;
    JudgeRight({.reportDelay = kReportSeconds - kRightFadeSeconds});  // Chooseright, the overlay and the report
    // The bag is held by handle and the controller is fetched again after the wait, since either
    // may be gone by then; in that case there is no burst.
    eng::Handle<eng::Image> bag = itemImage;
    startRoutine(InvokeTool::InvokeMethord(kReportSeconds, [this, bag] {
        GameControler* ctrl = Ctrl.get();
        if (ctrl && bag) ctrl->ShowParasticalSystem(GameControler::ParType::LookNice, &bag->node(), kTicketBurstSeconds);
    }));
}

// ---- hints

void TakeWeightPanel::onPhysics(float dt) {
    if (isShowClickFruit) {
        if (HintDue(dt)) PressOnTheScaleButton();
    } else if (isShowingSwap) {
        if (HintDue(dt)) ShowTheDragHint();
    } else if (isShowPlasticBag) {
        if (HintDue(dt)) PressOnTheBag();
    }
}

// Each call adds dt, so call it once a tick. With a tipsTime of 5 and ticks of 0.02 it comes due
// after about 250 ticks; the count then restarts from 0 and any excess is dropped.
bool TakeWeightPanel::HintDue(float dt) {
    tipsTimer += dt;
    if (tipsTimer < tipsTime) return false;
    tipsTimer = 0;
    return true;
}

void TakeWeightPanel::PressOnTheScaleButton() {
    const eng::Node* target = nullptr;
    // The loop does not stop at a match, so if several buttons bear the name the last one gets the
    // hand; with no match there is no hint.
    for (const VegetableScaleTool* button : node().getComponentsInChildren<VegetableScaleTool>())
        if (button->thisVegetableName == targetName) target = &button->node();
    if (target) ShowHindClickClass::ClickGruid(Flat(target->position()), &node());
}

// The hand takes the ticket to the bag.
void TakeWeightPanel::ShowTheDragHint() {
    eng::Node* hand = eng::instantiate(world(), "Hind", &node());
    if (!hand) {
        eng::log::error("TakeWeightPanel: the \"Hind\" template could not be made");
        return;
    }
    hand->setAsLastSibling();
    hand->setPosition(ticketImage->node().position());
    eng::Handle<eng::Node> shown(hand);
    // The hand waits, tilts, moves to the bag, straightens and is destroyed. The bag's position is
    // read now, while the sequence is built, so a bag that moves later is not followed. The
    // callback holds a handle, so it does nothing if the hand has already gone.
    eng::tween::sequence(hand)
        .appendInterval(kHandWaitSeconds)
        .append(eng::tween::rotateLocal(hand, {0, 0, kHandTiltDegrees}, kHandTiltSeconds))
        .append(eng::tween::move(hand, itemImage->node().position(), kHandDragSeconds))
        .append(eng::tween::rotateLocal(hand, {0, 0, 0}, kHandTiltSeconds))
        .appendCallback([shown] {
            if (eng::Node* done = shown.get()) done->destroy();
        });
}

void TakeWeightPanel::PressOnTheBag() { ShowHindClickClass::ClickGruid(Flat(itemImage->node().position()), &node()); }

}  // namespace game
