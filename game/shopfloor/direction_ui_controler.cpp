// The list bar: wiring its arrows, building the icons from the list, scrolling, ticking and the two
// guiding motions (the first-icon pulse and the walk-arrow wobble).
#include "game/shopfloor/direction_ui_controler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hub/game_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/shopfloor/horizontal_swap.h"
#include "game/shopfloor/limit_arrow.h"
#include "game/shopfloor/need_to_buy_button.h"
#include "game/shopfloor/player_controler.h"

namespace game {

namespace {
// Runs a bar of shopping-list icons with two arrows that slide the strip and two that walk the
// shopper. onStart wires the arrows by child index, builds the icons and the strip's limits from
// the model's list, and starts the first-icon pulse. onPhysics then updates the strip arrows at
// the limits and wobbles the walk arrows after a spell without a held pointer. A tween running on
// an arrow doubles as its lock against repeated taps. ShowSucceedBuyPanel ticks entries through
// the handles that InitDownImages left in needBuys.
constexpr int kStripLeftChild = 0;
constexpr int kStripRightChild = 1;
constexpr int kWalkLeftChild = 2;
constexpr int kWalkRightChild = 3;
// Only entries beyond this number add to the distance the strip can scroll.
constexpr int kSlotsInView = 3;

constexpr float kStripMoveSeconds = 0.3f;
constexpr float kLimitSlack = 1;  // an arrow hides within this many units of its limit

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

constexpr float kPulseUp = 1.15f;
constexpr float kPulseDown = 0.83f;
constexpr float kPulseStepSeconds = 0.5f;
}  // namespace

void DirectionUIControler::fields(eng::Fields& f) {
    f("playerControler", playerControler);
    f("Ctrl", Ctrl);
    f("time", time);
    f("timer", timer);
    f("horzontialSwapTrans", horzontialSwapTrans);
    f("rightButton", rightButton);
    f("leftButton", leftButton);
    f("images", images);
    f("imageHolder", imageHolder);
    f("minPosition", minPosition);
    f("maxPosition", maxPosition);
    f("needBuys", needBuys);
    f("moveOffect", moveOffect);
}

void DirectionUIControler::onStart() {
    // The hub has to be found before InitDownImages, which reads the shopping list through it.
    Ctrl = world().findComponent<GameControler>();
    WireChild(kStripLeftChild, &DirectionUIControler::OnItemLeftClick);
    WireChild(kStripRightChild, &DirectionUIControler::OnItemRightClick);
    WireChild(kWalkLeftChild, &DirectionUIControler::OnPlayerLeftMoveClick);
    WireChild(kWalkRightChild, &DirectionUIControler::OnPlayerRightMoveClick);
    playerControler = world().findComponent<PlayerControler>();
    InitDownImages();
    startRoutine(ContinueMove());
}

void DirectionUIControler::onPhysics(float dt) {
    // Checked on each step and not just on a tap, because the strip's x keeps changing during its
    // 0.3 s slide.
    JudgeDownButtonLimit();
    // A held pointer starts the count again, so the wobble comes only after more than `timer`
    // seconds without one.
    if (world().pointer().held()) {
        time = 0;
        return;
    }
    time += dt;
    if (time > timer) {
        time = 0;
        LeftAndRightButtonDoShake();
    }
}

// ---- building

// The action goes through a handle: the arrow's button may outlive this component.
void DirectionUIControler::WireChild(int index, void (DirectionUIControler::*onTap)()) {
    eng::Node* child = ArrowChild(index);
    eng::Button* button = child ? child->getComponent<eng::Button>() : nullptr;
    if (!button) {
        eng::log::error("DirectionUIControler: child " + std::to_string(index) + " of " + node().path() +
                        " has no button; that arrow does nothing");
        return;
    }
    button->addAction(callback(onTap));
}

const std::vector<NeedToBuy>* DirectionUIControler::ShoppingList() const {
    GameControler* hub = Ctrl.get();
    Model* model = hub ? hub->model.get() : nullptr;
    if (!model) {
        eng::log::error("DirectionUIControler: no hub with a Model; the list bar stays empty");
        return nullptr;
    }
    // This points at the model's own list and is no copy, so it is good only while the model
    // lives; InitDownImages uses it at once and doesn't keep it.
    return &model->needToBuy;
}

eng::SpritePtr DirectionUIControler::GetTheSprite(const NeedToBuy& n) {
    std::optional<std::string> path = ItemCatalog::ListIconPath(n.needBuyPanel, n.needBuyId);
    // An entry without an icon path gives null silently, one whose picture can't be loaded gives
    // null with a warning. InitDownImages treats both alike and removes the slot.
    if (!path) return nullptr;
    eng::SpritePtr sprite = GetSprite::GetTheSprite(*path);
    if (!sprite) eng::log::warning("DirectionUIControler: no list icon \"Sprites/" + *path + "\"");
    return sprite;
}

void DirectionUIControler::InitDownImages() {
    static const std::vector<NeedToBuy> kNoList;
    const std::vector<NeedToBuy>* found = ShoppingList();
    const std::vector<NeedToBuy>& list = found ? *found : kNoList;
    const int n = static_cast<int>(list.size());
    if (list.size() > images.size())
        eng::log::warning("DirectionUIControler: " + std::to_string(n) + " list entries but only " +
                          std::to_string(images.size()) + " slots; the extra entries get no icon");

    needBuys.clear();
    entriesWithoutIcon_.clear();
    for (size_t j = 0; j < list.size(); ++j) {
        eng::Image* icon = j < images.size() ? images[j].get() : nullptr;
        NeedToBuyButton* button = nullptr;
        if (icon) {
            icon->setEnabled(true);
            icon->sprite = GetTheSprite(list[j]);
            if (icon->sprite) icon->setNativeSize();
            if (icon->sprite) {
                button = icon->node().addComponent<NeedToBuyButton>();
                button->SetTheNeedToBuy(list[j]);
            }
        }
        if (!button) entriesWithoutIcon_.push_back(list[j].needBuyPanel);
        needBuys.emplace_back(button);
    }

    // Slots beyond the list, and any whose icon failed to load, go with their children.
    for (const eng::Handle<eng::Image>& slotIcon : images) {
        eng::Image* icon = slotIcon.get();
        if (!icon || icon->sprite) continue;
        eng::Node* slot = icon->node().parent();
        (slot ? slot : &icon->node())->destroy();
    }

    maxPosition = kStartPosition;
    minPosition = kStartPosition - moveOffect * static_cast<float>(std::max(n - kSlotsInView, 0));
    if (eng::Node* strip = StripNode()) strip->setLocalPosition({maxPosition, 0, 0});
}

// ---- the strip

eng::Node* DirectionUIControler::ArrowChild(int index) const { return node().child(static_cast<size_t>(index)); }

eng::Node* DirectionUIControler::StripNode() {
    // A node already set or found earlier is used as it is. If that node is destroyed, the handle
    // turns null and the search runs again.
    if (eng::Node* kept = horzontialSwapTrans.get()) return kept;
    HorizontalSwap* swap = node().getComponentInChildren<HorizontalSwap>(true);
    if (!swap) return nullptr;
    horzontialSwapTrans = &swap->node();
    return horzontialSwapTrans.get();
}

// The left arrow adds to x, which brings earlier entries back into view; the right arrow subtracts
// to reach later ones.
void DirectionUIControler::OnItemLeftClick() { MoveStrip(kStripLeftChild, moveOffect); }

void DirectionUIControler::OnItemRightClick() { MoveStrip(kStripRightChild, -moveOffect); }

// Shakes the arrow and slides the strip one slot, staying within its limits; a tap while the
// arrow still shakes is ignored.
void DirectionUIControler::MoveStrip(int arrowChild, float step) {
    eng::Node* arrow = ArrowChild(arrowChild);
    eng::Node* strip = StripNode();
    if (!arrow || !strip || eng::tween::isTweening(arrow)) return;
    eng::tween::shakeScale(arrow, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
    // With limits -200 and 0, a strip at -150 and a step of -100 the target is -250, which is
    // raised to -200. The slide takes 0.3 s and the arrow's shake 0.5 s, so one arrow's slide is
    // over before its next tap counts.
    float x = std::max(std::min(strip->localPosition().x + step, maxPosition), minPosition);
    eng::tween::moveLocal(strip, {x, 0, 0}, kStripMoveSeconds);
}

void DirectionUIControler::OnCompletePanelRecoverToBefore() {
    // maxPosition is also the starting place, so this shows the first entries again, at once and
    // without a slide.
    if (eng::Node* strip = StripNode()) strip->setLocalPosition({maxPosition, 0, 0});
}

void DirectionUIControler::JudgeDownButtonLimit() {
    eng::Node* strip = StripNode();
    if (!strip) return;
    float x = strip->localPosition().x;
    // With minPosition -200 the right arrow is at its limit from x -199 down, and with maxPosition
    // 0 the left one from -1 up. The slack keeps a tiny rounding difference at the end of a slide
    // from counting as room to scroll.
    ShowArrowForLimit(rightButton.get(), minPosition >= x - kLimitSlack);
    ShowArrowForLimit(leftButton.get(), maxPosition <= x + kLimitSlack);
}

// ---- walking

void DirectionUIControler::OnPlayerLeftMoveClick() { WalkArrow(kWalkLeftChild, true); }

void DirectionUIControler::OnPlayerRightMoveClick() { WalkArrow(kWalkRightChild, false); }

void DirectionUIControler::WalkArrow(int arrowChild, bool isLeft) {
    eng::Node* arrow = ArrowChild(arrowChild);
    if (!arrow || eng::tween::isTweening(arrow)) return;
    // The shake starts before the shopper is looked up, so a tap is answered on screen even
    // without one. It also blocks this arrow for 0.5 s, which limits how often PlayerMove is
    // called.
    eng::tween::shakeScale(arrow, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
    if (PlayerControler* player = playerControler.get())
        player->PlayerMove(isLeft);
    else
        eng::log::warning("DirectionUIControler: no shopper to walk");
}

// Each arrow's wobble is a sequence it owns, so isTweening sees it from start to end. The left
// arrow is the right one mirrored.
void DirectionUIControler::LeftAndRightButtonDoShake() {
    constexpr eng::tween::Pulse kWobble{{1.1f, 0.1f}, {0.9f, 0.2f}, {1, 0.1f}};
    if (eng::Node* left = ArrowChild(kWalkLeftChild); left && !eng::tween::isTweening(left))
        eng::tween::pulse(left, left, {-1, 1, 0}, kWobble);
    if (eng::Node* right = ArrowChild(kWalkRightChild); right && !eng::tween::isTweening(right))
        eng::tween::pulse(right, right, {1, 1, 1}, kWobble);
}

// ---- ticking

// An entry whose icon failed to load lost its button with its slot: nothing shows it, and the
// all-bought check only counts the slots that are shown, so the last shown tick leads to the
// checkout whenever that entry is bought.
void DirectionUIControler::ShowSucceedBuyPanel(GamePanel gamePanel) {
    auto withoutIcon = std::find(entriesWithoutIcon_.begin(), entriesWithoutIcon_.end(), gamePanel);
    if (withoutIcon != entriesWithoutIcon_.end()) {
        entriesWithoutIcon_.erase(withoutIcon);
        NeedToBuyButton::JudgeIsBuyingAllOfItem(world());
        return;
    }
    for (const eng::Handle<NeedToBuyButton>& entry : needBuys)
        if (NeedToBuyButton* button = entry.get(); button && button->thisNeedToBuy.needBuyPanel == gamePanel)
            button->ShowSuccessBuy();
}

// ---- the first-icon pulse

// Marks whatever slot is first in the strip now; it runs until this component goes. The pulsing
// icon is ambient motion (a window shows it alone at a gentle rate); one no longer first is not.
eng::Routine DirectionUIControler::ContinueMove() {
    eng::Handle<eng::Node> pulsing;
    for (;;) {
        eng::Node* strip = imageHolder.get();
        eng::Node* slot = strip ? strip->child(0) : nullptr;
        eng::Handle<eng::Node> icon(slot ? slot->child(0) : nullptr);
        if (pulsing && pulsing.get() != icon.get()) pulsing->setAmbientMotion(false);
        pulsing = icon;
        if (icon) icon->setAmbientMotion(true);
        if (icon) eng::tween::scale(icon.get(), kPulseUp, kPulseStepSeconds).ease(eng::Ease::Linear);
        co_await eng::wait(kPulseStepSeconds);
        if (icon) eng::tween::scale(icon.get(), kPulseDown, kPulseStepSeconds).ease(eng::Ease::Linear);
        co_await eng::wait(kPulseStepSeconds);
    }
}

}  // namespace game
