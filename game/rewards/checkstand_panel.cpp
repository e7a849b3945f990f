// The checkout's four acts: scanning, paying with change, the ticket and the egg card.
#include "game/rewards/checkstand_panel.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/grownups/go_home.h"
#include "game/hub/game_controler.h"
#include "game/panels/cart_picture.h"
#include "game/panels/drag_to_tap.h"
#include "game/panels/offer_card_motion.h"
#include "game/rewards/pay_money_script.h"

namespace game {

namespace {

using Sound = AudioControler::SoundEffectEnum;

// Runs the checkout as a chain in which the end of one step starts the next: goods in a copy of
// the cart are scanned one at a time, notes are paid, change comes back, the ticket is tapped
// twice and the egg card appears. Scan is a coroutine, while the later steps hang mostly on tween
// completions. ToolBool::isCakeCanClick keeps a second scan from starting during the first, and
// needPayingCount_ and isPayingCount_ tell when the last item is through. till_ hears of every
// note twice: Give on the tap, Land on arrival.
constexpr int kNoteCount = 6;
constexpr int kSmallNote = 5;
constexpr int kBigNote = 10;
const eng::Vec3 kNoteSpread[kNoteCount] = {{-120, 64, 0}, {-140, 84, 0}, {-160, 104, 0},
                                           {120, 64, 0},  {140, 84, 0},  {160, 104, 0}};
const eng::Vec3 kIntoTheTill{300, 291, 0};   // in the purse's space
const eng::Vec3 kToTheBelt{-108, 388, 0};    // in the cart contents' space
const eng::Vec3 kOverTheBelt{-152, 476, 0};
const eng::Vec3 kOverTheBeltTablet{-152, 394, 0};
constexpr float kScannerX = -243;
constexpr float kTicketOutY = -50.674f;

// How big each department's goods are drawn on their way to the bag, by the group's name.
float ScaleFactorFor(std::string_view name) {
    // Cuts the suffix a clone carries, so "Cake(Clone)" matches "Cake". With no parenthesis find
    // returns npos and substr keeps the whole name; a name not listed gets scale 1.
    name = name.substr(0, name.find('('));
    if (name == "Fruit") return 0.8f;
    if (name == "Clothes") return 0.75f;
    if (name == "Cake") return 0.413f;
    if (name == "Haumber") return 0.85f;
    if (name == "Sugar") return 0.6f;
    return 1;
}

// Ties a note's worth to its place in moneys: entries 0 to 2 are fives and 3 to 5 tens, so the
// order of that list matters. kNoteSpread follows the same split, fives to the left and tens to
// the right.
int NoteValue(size_t index) { return index < 3 ? kSmallNote : kBigNote; }

eng::Button* ButtonOn(eng::Node& node) {
    eng::Button* button = node.getComponent<eng::Button>();
    return button ? button : node.addComponent<eng::Button>();
}

}  // namespace

void CheckstandPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f.required("carTransform", carTransform);
    f("car", car);
    f.required("costText", costText);
    f.required("daiziHolder", daiziHolder);
    f.required("itemInDaiZi", itemInDaiZi);
    f("moneys", moneys);
    f.required("zhao5", zhao5);
    f.required("zhao10", zhao10);
    f.required("ticket", ticket);
    f.required("ticketHolder2", ticketHolder2);
    f.required("kardTransform", kardTransform);
    f.required("eggImage", eggImage);
    f.required("eggLightImage", eggLightImage);
    f.required("bag", bag);
    f.required("moneyBag", moneyBag);
    f.required("lightImage", lightImage);
}

void CheckstandPanel::onStart() {
    if (BaseGruidControler* g = guide()) g->GuildWaitTime = kGuideWaitSeconds;
    lizi = node().getComponentInChildren<eng::ParticleEffect>(true);
    if (eng::ParticleEffect* effect = lizi.get()) effect->stop();
    // The flag is static and may still be false from earlier use; every tap on the goods would
    // then be refused.
    ToolBool::isCakeCanClick = true;
    if (moneys.size() != kNoteCount)
        eng::log::warning("CheckstandPanel: the purse needs " + std::to_string(kNoteCount) + " notes, has " +
                          std::to_string(moneys.size()));
    CopyTheCart();
}

// A copy of the shopper's cart, with what was bought in it, stands at the counter over the panel.
void CheckstandPanel::CopyTheCart() {
    eng::Node* shoppersCart = world().findWithTag("Car");
    if (!shoppersCart) {
        eng::log::warning("CheckstandPanel: no cart tagged \"Car\"; nothing to scan");
        return;
    }
    eng::Node* copy = eng::clone(*shoppersCart, carTransform.get());
    if (!copy) return;
    // From here car means the copy. OnButtonClick and getCorrectTransform both use it to tell
    // whether an item is still in the cart.
    car = copy;
    copy->setName("CartCopy");
    // Cleared so that a search for the tag "Car" finds the shopper's cart and not this copy.
    copy->setTag("");
    copy->setLocalPosition({0, 0, 0});
    copy->setLocalRotation({0, 0, 0});
    copy->setLocalScale({1, 1, 1});
    eng::DrawingLayer* layer = copy->getComponent<eng::DrawingLayer>();
    if (!layer) layer = copy->addComponent<eng::DrawingLayer>();
    layer->overrideSorting = true;
    layer->sortingOrder = kCartSortingOrder;
    DressTheCopy(*copy);
    MakeGoodsTappable(*copy);
}

void CheckstandPanel::DressTheCopy(eng::Node& copy) {
    // Without a hub or a model the cart is dressed as choice 0.
    const Model* model = Ctrl ? Ctrl->model.get() : nullptr;
    eng::Image* inside = copy.getComponent<eng::Image>();
    eng::Node* front = copy.find("wai");
    eng::Image* outside = front ? front->getComponent<eng::Image>() : nullptr;
    if (!outside) eng::log::warning("CheckstandPanel: the cart copy has no front \"wai\"");
    DressTheCart(inside, outside, model ? model->chooseCar : 0);
    if (inside) inside->takesTaps = false;
    if (outside) {
        outside->takesTaps = false;  // the goods behind the front are tapped through it
        outside->maskable = false;
    }
}

// Each department's place holds a bought item when it shows; the copy keeps none of the cart's behaviour.
void CheckstandPanel::MakeGoodsTappable(eng::Node& copy) {
    eng::Node* goods = copy.find("ItemResult(Clone)");
    if (!goods) {
        eng::log::warning("CheckstandPanel: the cart copy holds no \"ItemResult(Clone)\"");
        return;
    }
    for (size_t i = 0; i < goods->componentCount(); ++i) goods->component(i)->destroy();
    for (size_t i = 0; i < goods->childCount(); ++i) {
        eng::Node* place = goods->child(i);
        eng::FadeGroup* group = place->getComponent<eng::FadeGroup>();
        // An alpha of 0 marks a department where nothing was bought: it gets no PayMoneyScript and
        // is not counted, or the scans could never reach the total.
        if (group && group->alpha == 0) {
            group->blocksInput = false;
            continue;
        }
        if (group) group->blocksInput = true;  // the cart's goods let taps through on the shop floor
        place->addComponent<PayMoneyScript>();
        ++needPayingCount_;
    }
}

// Gives the first item still under car, skipping any PayMoneyScript elsewhere in the panel; null
// when none is found.
eng::Node* CheckstandPanel::getCorrectTransform() {
    for (PayMoneyScript* pay : node().getComponentsInChildren<PayMoneyScript>())
        if (pay->node().isDescendantOf(car.get())) return &pay->node();
    return nullptr;
}

void CheckstandPanel::OnButtonClick(PayMoneyScript& pay) {
    // The second test refuses an item that has already been moved out of the cart.
    if (!ToolBool::isCakeCanClick || !pay.node().isDescendantOf(car.get())) return;
    ToolBool::isCakeCanClick = false;
    startRoutine(Scan(&pay.node()));
}

// The handle is taken by value, so the coroutine keeps its own copy across the waits, and it is
// tested again before each later use because the item may be gone by then. The waits add up to
// 4.45 s, during which no other item can be tapped.
eng::Routine CheckstandPanel::Scan(eng::Handle<eng::Node> item) {
    // Counted at the start and compared at the end; as scans do not overlap, the number then
    // includes exactly the items tapped so far.
    ++isPayingCount_;
    eng::Node* goods = item.get();
    if (!goods) co_return;
    float factor = ScaleFactorFor(goods->name());
    eng::DrawingLayer* layer = goods->getComponent<eng::DrawingLayer>();
    if (!layer) layer = goods->addComponent<eng::DrawingLayer>();
    layer->overrideSorting = true;
    layer->sortingOrder = kItemSortingOrder;
    if (eng::Image* image = goods->getComponent<eng::Image>()) image->maskable = false;
    eng::tween::rotateLocal(goods, {0, 0, 0}, 0.8f).owner(this);
    eng::tween::scale(goods, {factor, factor, 1}, 0.8f).owner(this);
    eng::tween::moveLocal(goods, kToTheBelt, 0.8f).owner(this);
    co_await eng::wait(0.8f);

    // The tablet layout is told by the node's full name, clone suffix included; under another name
    // the item rises to the other height.
    bool tablet = node().name() == "CheckstandPanel_Ipad(Clone)";
    if (!item) co_return;
    eng::tween::moveLocal(item.get(), tablet ? kOverTheBeltTablet : kOverTheBelt, 0.3f).owner(this);
    co_await eng::wait(0.5f);

    if (!item) co_return;
    // Keeps the item's place on screen, after which only the holder has to move and the item rides
    // along.
    item->setParent(daiziHolder.get(), true);
    eng::tween::moveLocalX(daiziHolder.get(), kScannerX, 1.5f).owner(this);
    // Shorter than the 1.5 s slide, so the beep sounds 0.1 s before the belt stops; the next wait
    // covers the rest.
    co_await eng::wait(1.4f);

    AudioControler::PlaySound(Sound::ScanCode, 1);
    co_await eng::wait(0.2f);

    eng::SequenceRef flash = eng::tween::sequence(this);
    // Six fades of 0.05 s take 0.3 s, within the wait below, and end with the light at full alpha.
    for (float alpha : {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}) flash.append(eng::tween::fade(lightImage.get(), alpha, 0.05f));
    co_await eng::wait(0.4f);

    if (!item) co_return;
    // The item must leave the holder before the holder is put back below, or it would jump back
    // with it.
    item->setParent(itemInDaiZi.get(), true);
    eng::tween::moveLocal(item.get(), {0, 100, 0}, 0.85f).owner(this);
    co_await eng::wait(0.85f);

    // Back to the start for the next item, with its depth kept.
    daiziHolder->setLocalPosition({0, 0, daiziHolder->localPosition().z});
    if (item) eng::tween::moveLocalY(item.get(), -150, 0.3f).owner(this);
    AudioControler::PlaySound(Sound::ItemInBag, 1);
    co_await eng::wait(0.3f);

    if (eng::Node* done = item.get()) done->destroy();
    // The price goes up only once the item is in the bag: after the third item the display reads
    // 15.
    till_.Scan();
    costText->text = std::to_string(till_.cost());
    ToolBool::isCakeCanClick = true;
    // With three items to pay, the first two scans stop here and the third opens the purse.
    if (isPayingCount_ != needPayingCount_) co_return;
    startRoutine(OpenThePurse());
}

// After the last item: the celebration, the bag goes, the purse comes and the notes spread out.
eng::Routine CheckstandPanel::OpenThePurse() {
    if (eng::ParticleEffect* effect = lizi.get()) effect->play();
    AudioControler::PlaySound(Sound::ParticalSoundEffect, 1);
    co_await eng::wait(0.8f);

    if (eng::ParticleEffect* effect = lizi.get()) effect->stop();
    eng::tween::fade(bag.get(), 0, 0.5f).owner(this);
    co_await eng::wait(0.5f);

    eng::tween::fade(moneyBag.get(), 1, 0.5f).owner(this);
    co_await eng::wait(0.5f);

    SpreadTheNotes();
}

// The notes get their pay action only here, after the last scan, so the price is final before a
// note is given.
void CheckstandPanel::SpreadTheNotes() {
    eng::Node& purse = moneyBag->node();
    if (eng::Node* first = purse.child(0)) first->setActive(true);
    for (size_t i = 0; i < moneys.size() && i < kNoteCount; ++i) {
        eng::Image* note = moneys[i].get();
        if (!note) continue;
        eng::Node* n = &note->node();
        eng::tween::scale(n, {1.2f, 1.2f, 1}, 0.5f).owner(this);
        eng::tween::moveLocal(n, kNoteSpread[i], 0.5f).owner(this);
        eng::Handle<eng::Node> noteNode(n);
        int value = NoteValue(i);
        if (!n->getComponent<DragToTap>()) n->addComponent<DragToTap>()->target = node().find("Till");  // dragged onto the till: paid
        // Value and handle are captured by copy because the loop's variables are gone when a tap
        // comes; the handle also lets the action skip a note that no longer exists.
        ButtonOn(*n)->addAction(whileAlive<CheckstandPanel>([noteNode, value](CheckstandPanel& panel) {
            if (noteNode) panel.OnButtonClick(*noteNode.get(), value);
        }));
    }
}

void CheckstandPanel::OnButtonClick(eng::Node& note, int value) {
    if (till_.isEnough()) return;
    // Also serves as the mark of a given note: GiveChange returns to the purse only those whose
    // button is still interactable.
    if (eng::Button* button = note.getComponent<eng::Button>()) button->interactable = false;
    eng::tween::scale(&note, {0.8f, 0.8f, 1}, 0.8f).owner(this);
    // Counted on the tap and not on landing, so quick taps cannot overpay. For a price of 15, two
    // tens make this true on the second, and a third tap is refused even while both are still
    // flying.
    bool completes = till_.Give(value);
    eng::Handle<eng::Node> noteNode(&note);
    // The flag travels with the note that covers the price. Notes given earlier fly for the same
    // 0.8 s, so they are due at the till before it and the change follows the last one.
    eng::tween::moveLocal(&note, kIntoTheTill, 0.8f).owner(this).onComplete(callback(&CheckstandPanel::OnNoteLanded, noteNode, value, completes));
}

// The note is in the till: the display shows what is still due.
void CheckstandPanel::OnNoteLanded(eng::Handle<eng::Node> note, int value, bool completesPayment) {
    till_.Land(value);
    // Due counts landed notes only: at a price of 15 a first ten shows 5, and a second shows 0,
    // not -5.
    costText->text = std::to_string(till_.Due());
    if (GameControler* hub = Ctrl.get(); hub && note) {
        eng::Handle<eng::ParticleEffect> sparkle(hub->ShowParasticalSystem(GameControler::ParType::MyParticalSystem, note.get(), 3));
        // The effect is held by a handle, so the call 2 s later does nothing if it has already
        // gone.
        startRoutine(InvokeTool::InvokeMethord(2, [sparkle] {
            if (eng::ParticleEffect* effect = sparkle.get()) effect->destroy();
        }));
    }
    if (completesPayment) GiveChange();
}

// The notes not given go back into the purse, and the till hands back what was paid over.
void CheckstandPanel::GiveChange() {
    for (const eng::Handle<eng::Image>& handle : moneys) {
        eng::Image* note = handle.get();
        eng::Button* button = note ? note->node().getComponent<eng::Button>() : nullptr;
        if (!button || !button->interactable) continue;
        button->interactable = false;  // the purse is shut: no more notes
        eng::tween::scale(&note->node(), {1, 1, 1}, 0.8f).owner(this);
        eng::tween::moveLocal(&note->node(), {0, 0, 0}, 0.8f).owner(this);
    }
    // Price and notes are multiples of 5 and paying stops at the first note that covers the price,
    // so a ten given when 5 is due brings back 5.
    TakeOutMoney(till_.Change());
}

void CheckstandPanel::TakeOutMoney(int money) {
    eng::log::message("找钱：" + std::to_string(money));
    if (money == 0) {
        OnMoneyRecover();
    } else if (money == kSmallNote) {
        HandBack(*zhao5.get());
    } else if (money == kBigNote) {
        HandBack(*zhao10.get());
    } else {
        eng::log::error("找钱错误：" + std::to_string(money));
    }
}

void CheckstandPanel::HandBack(eng::Image& change) {
    AudioControler::PlaySound(Sound::TakeMoney, 1);
    eng::Handle<eng::Node> note(&change.node());
    // The change appears first and flies only then. OnMoneyRecover hangs on the end of the move,
    // so the ticket starts about 1 s after the change begins to show.
    eng::tween::fade(&change, 1, 0.2f).owner(this).onComplete(whileAlive<CheckstandPanel>([note](CheckstandPanel& panel) {
        if (!note) return;
        eng::tween::scale(note.get(), {1, 1, 1}, 0.8f).owner(&panel);
        eng::tween::moveLocal(note.get(), {0, 0, 0}, 0.8f).owner(&panel).onComplete(panel.callback(&CheckstandPanel::OnMoneyRecover));
    }));
}

// The ticket prints out of the till.
void CheckstandPanel::OnMoneyRecover() {
    eng::Node& purse = moneyBag->node();
    if (eng::Node* first = purse.child(0)) first->setActive(false);
    // Runs beside what follows: the purse starts to fade half a second after the ticket begins to
    // slide out.
    startRoutine(InvokeTool::InvokeMethord(0.5f, whileAlive<CheckstandPanel>([](CheckstandPanel& panel) {
        eng::tween::fade(panel.moneyBag.get(), 0, 0.25f).owner(&panel);
    })));
    isClickTicket01_ = true;
    AudioControler::PlaySound(Sound::AppearTheTicket, 1);
    // Kept because OnTicketTaken may swap the sprite for the flight; OnTicketInHand puts this one
    // back.
    printedTicket_ = ticket->sprite;
    eng::tween::moveLocalY(&ticket->node(), kTicketOutY, 3).owner(this);
    eng::Button* button = ButtonOn(ticket->node());
    // The ticket's button serves two steps in turn, so old actions are cleared before each step
    // adds its own.
    button->removeAllActions();
    button->addAction(callback(&CheckstandPanel::OnTicketTaken));
}

void CheckstandPanel::OnTicketTaken() {
    // Lets one tap through per printed ticket; the flag drops below before the flight starts.
    if (!isClickTicket01_) return;
    AudioControler::PlaySound(Sound::Paper, 1);
    isClickTicket01_ = false;
    eng::Node* paper = &ticket->node();
    if (eng::Button* button = paper->getComponent<eng::Button>()) button->removeAllActions();
    eng::tween::kill(paper);  // it may still be sliding out of the till
    if (eng::SpritePtr held = GetSprite::GetTheSprite("ticket")) ticket->sprite = held;
    else eng::log::warning("CheckstandPanel: no sprite \"Sprites/ticket\"");
    // Comes after the kill because the slide's y target holds only in the old parent's space. The
    // place on screen is kept, so the flight starts from where the ticket was tapped.
    paper->setParent(ticketHolder2.get(), true);
    eng::tween::scale(paper, {2, 2, 1}, 0.98f).owner(this);
    eng::tween::moveLocal(paper, {0, 0, 0}, 0.98f).owner(this).onComplete(callback(&CheckstandPanel::OnTicketInHand));
}

void CheckstandPanel::OnTicketInHand() {
    // Set only when the flight has ended, so a tap on the way cannot open the egg card.
    isClickTicket02_ = true;
    ticket->sprite = printedTicket_;
    ButtonOn(ticket->node())->addAction(callback(&CheckstandPanel::OnEffectShow));
    eng::log::message("准备实例化结算面板！！！");
}

// The ticket turns into the egg card.
void CheckstandPanel::OnEffectShow() {
    if (!isClickTicket02_) return;
    AudioControler::PlaySound(Sound::KardShow, 1);
    isClickTicket02_ = false;
    ticket->node().destroy();
    eng::Node* card = kardTransform.get();
    // Set before the card is activated, so it does not show at full size before it grows.
    card->setLocalScale({0, 0, 1});
    card->setActive(true);
    eng::tween::scale(card, {1, 1, 1}, 2).owner(this);
    // Turns without end, with this panel as its owner.
    offer_card::SpinLight(*this, &eggLightImage->node());
    ButtonOn(eggImage->node())->addAction(callback(&CheckstandPanel::OnFinishCheck));
}

// The checkout goes once the egg machine stands; if it could not be made, the egg stays tappable.
void CheckstandPanel::OnFinishCheck() {
    GameControler* hub = Ctrl.get();
    if (!hub || !hub->OpenPanel(GamePanel::RoleEggsPanel)) {
        eng::log::warning("CheckstandPanel: the egg machine did not open");
        return;
    }
    node().destroy();
}

void CheckstandPanel::Close() {
    // With no close button set this does nothing, since GoHome is given that button's node.
    if (eng::Button* x = closeButton.get()) GoHome(x->node());
}

void CheckstandPanel::onPhysics(float dt) {
    // The hint counts only while the ticket waits for a tap; at other times the null target makes
    // Tick hold its count.
    const eng::Image* waiting = isTicketWaiting() ? ticket.get() : nullptr;
    tips_.Tick(dt, waiting ? &waiting->node() : nullptr, node());
}

}  // namespace game
