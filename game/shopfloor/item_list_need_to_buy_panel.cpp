// The shopping list card: the pop-in of the icons, the touch that skips it, and the close that
// hands over to the list bar and the big cart offer.
#include "game/shopfloor/item_list_need_to_buy_panel.h"

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/grownup_settings.h"
#include "game/hub/game_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/shopfloor/ui_controler.h"

namespace game {

namespace {

// Runs the shopping list card from pop-in to close. The PopIn routine fills the icon places from
// the visit model's list, pulses them in turn and then calls MainClose; onFrame calls the same
// method on a touch, and isClose lets just the first call through. MainClose shows the list bar,
// shrinks the card and, after a delay, has OpenOfferAndClose open the offer or wobble the arrows
// before the panel closes. The hub must have been found before PopIn reads the list.
constexpr float kPopPeak = 1.2f;
constexpr float kPopLow = 0.85f;
constexpr float kPopUpSeconds = 0.1f;
constexpr float kPopDownSeconds = 0.2f;
constexpr float kPopBackSeconds = 0.1f;
constexpr float kNextIconSeconds = 0.5f;
constexpr float kCloseAfterLastSeconds = 1.8f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kOfferDelaySeconds = 0.5f;

using Sound = AudioControler::SoundEffectEnum;

}  // namespace

void ItemListNeedToBuyPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f("images", images);
    f("isClose", isClose);
}

void ItemListNeedToBuyPanel::InitThePanel() {
    Ctrl = world().findComponent<GameControler>();
    if (!Ctrl) eng::log::warning("ItemListNeedToBuyPanel: no GameControler in the scene");
}

void ItemListNeedToBuyPanel::onStart() { startRoutine(PopIn()); }

void ItemListNeedToBuyPanel::onFrame(float) {
    if (world().pointer().wentDownThisFrame()) MainClose();
}

eng::Routine ItemListNeedToBuyPanel::PopIn() {
    for (auto& place : images)
        if (eng::Image* image = place.get()) image->setEnabled(false);

    const Model* model = Ctrl ? Ctrl->model.get() : nullptr;
    // A copy, so cutting it to the number of places leaves the visit's own list whole, and the
    // indexes stay valid across the waits below.
    std::vector<NeedToBuy> list = model ? model->needToBuy : std::vector<NeedToBuy>{};
    if (!model) eng::log::warning("ItemListNeedToBuyPanel: no visit model, the list stays empty");
    // The loops below index images by list position, so the list must not be longer: with 7 places
    // and 9 entries, entries 7 and 8 get no icon and no ding.
    if (list.size() > images.size()) {
        eng::log::error("ItemListNeedToBuyPanel: " + std::to_string(images.size()) + " icon places for " +
                        std::to_string(list.size()) + " list entries");
        list.resize(images.size());
    }
    // The icons become visible together here; the loop then pulses them one after another.
    ShowIcons(list);

    for (size_t i = 0; i < list.size(); ++i) {
        if (eng::Image* image = images[i].get()) PopIcon(*image);
        AudioControler::PlaySound(Sound::Ding, 1);
        co_await eng::wait(kNextIconSeconds);
    }
    // Seven entries close the card 7 * 0.5 + 1.8 = 5.3 s after the pop-in starts; an empty list
    // closes it after 1.8 s.
    co_await eng::wait(kCloseAfterLastSeconds);
    MainClose();
}

void ItemListNeedToBuyPanel::ShowIcons(const std::vector<NeedToBuy>& list) {
    for (size_t j = 0; j < list.size(); ++j) {
        eng::Image* image = images[j].get();
        if (!image) continue;
        image->setEnabled(true);
        image->sprite = GetTheSprite(list[j]);
        image->setNativeSize();
    }
}

// Up to 1.2 times its scale, down to 0.85 times, back, in 0.4 s.
void ItemListNeedToBuyPanel::PopIcon(eng::Image& image) {
    eng::Node* icon = &image.node();
    // The x scale stands for all three axes, so a place must be scaled evenly. From 0.5 it goes to
    // 0.6, 0.425 and back to 0.5.
    float s = icon->localScale().x;
    eng::tween::pulse(icon, icon, {s, s, s}, {{kPopPeak, kPopUpSeconds}, {kPopLow, kPopDownSeconds}, {1, kPopBackSeconds}});
}

void ItemListNeedToBuyPanel::MainClose() {
    if (isClose) return;
    // Set before the rest, because a touch can come ahead of PopIn's own call, or again during the
    // shrink, and must not start a second close.
    isClose = true;
    ShowListBar();

    eng::Vec2 bottom = world().camera().viewportToWorld({0.5f, 0.0f});
    eng::tween::move(&node(), {bottom.x, bottom.y, node().position().z}, kShrinkSeconds);
    // Move and scale last equally long, so one completion callback serves both; the offer follows
    // 0.3 + 0.5 = 0.8 s after the close began.
    eng::tween::scale(&node(), 0.0f, kShrinkSeconds).onComplete(whileAlive<ItemListNeedToBuyPanel>([](ItemListNeedToBuyPanel& card) {
        card.after(kOfferDelaySeconds, &ItemListNeedToBuyPanel::OpenOfferAndClose);
    }));
}

void ItemListNeedToBuyPanel::ShowListBar() {
    eng::Node* canvas = world().findByName("Canvas");
    eng::Node* bar = canvas ? canvas->find("DrrectionUI") : nullptr;
    if (!bar) {
        eng::log::warning("ItemListNeedToBuyPanel: no list bar \"Canvas/DrrectionUI\" to show");
        return;
    }
    bar->setActive(true);
}

// A refused offer (another panel holds the lock) still lets the card close.
void ItemListNeedToBuyPanel::OpenOfferAndClose() {
    AudioControler::PlaySound(Sound::Ding, 1);
    if (!grownups::OffersOn()) {
        // Offers off: no big cart offer; the walk arrows wobble as they do when the offer closes.
        if (GameControler* hub = world().findComponent<GameControler>()) hub->WobbleListArrows();
    } else if (UIControler* ui = world().findComponent<UIControler>())
        ui->InitTheGamePanel(GamePanel::ChooseBigCarPanel);
    else
        eng::log::warning("ItemListNeedToBuyPanel: no UIControler to open the big cart offer");
    BasePanel::Close();
}

eng::SpritePtr ItemListNeedToBuyPanel::GetTheSprite(const NeedToBuy& n) {
    std::optional<std::string> path = ItemCatalog::ListIconPath(n.needBuyPanel, n.needBuyId);
    // An entry without a path gives null with no log here; a path whose sprite is missing is
    // logged below.
    if (!path) return nullptr;
    eng::SpritePtr sprite = GetSprite::GetTheSprite(*path);
    if (!sprite) eng::log::warning("ItemListNeedToBuyPanel: no list icon \"Sprites/" + *path + "\"");
    return sprite;
}

}  // namespace game
