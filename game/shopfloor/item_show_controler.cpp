// Bought pictures dropping into the cart.
#include "game/shopfloor/item_show_controler.h"

#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/department_facts.h"
#include "game/hub/game_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/shopfloor/direction_ui_controler.h"

namespace game {

namespace {
// Shows a bought item in the cart. ShowItem starts the Show routine, which picks the department's
// display place, sets its picture, ticks the list bar and, a second later, lifts the place and
// lets it fall back to where it rested. Cakes take their box and ribbon from the visit model,
// while burgers fill the children of their place. The bar is ticked even when there is no place,
// so the tick does not depend on the cart picture.
constexpr float kBeforeDropSeconds = 1;
constexpr float kAppearSeconds = 0.2f;
constexpr float kDropSeconds = 0.8f;

eng::Image* setPicture(eng::Node& node, const std::string& sprite) {
    eng::Image* image = node.getComponent<eng::Image>();
    if (image) image->sprite = GetSprite::GetTheSprite(sprite);
    return image;
}
}  // namespace

void ItemShowControler::fields(eng::Fields& f) {
    f("Cake", Cake);
    f("Clothes", Clothes);
    f("Commid", Commid);
    f("Drink", Drink);
    f("Fish", Fish);
    f("Haumber", Haumber);
    f("Sugar", Sugar);
    f("Toy", Toy);
    f("Fruit", Fruit);
}

void ItemShowControler::onStart() { Ctrl = world().findComponent<GameControler>(); }

void ItemShowControler::ShowItem(NeedToBuy needToBuy) {
    // The routine outlives this call, so it takes the burger parts by value and keeps its own
    // copy.
    startRoutine(Show(needToBuy.needBuyPanel, needToBuy.needBuyId, needToBuy.haumberNeedPart));
}

// The place named by the department table; the fruit's place for any value outside the departments.
eng::FadeGroup* ItemShowControler::PlaceFor(GamePanel department) const {
    // These names must match the cartPlace texts of the department table; a text that matches none
    // ends at Fruit. A matching name whose handle is empty gives null, which Show handles.
    const std::pair<std::string_view, const eng::Handle<eng::FadeGroup>*> places[] = {
        {"Cake", &Cake}, {"Clothes", &Clothes}, {"Commid", &Commid}, {"Drink", &Drink}, {"Fish", &Fish},
        {"Haumber", &Haumber}, {"Sugar", &Sugar}, {"Toy", &Toy}, {"Fruit", &Fruit},
    };
    const DepartmentFacts* facts = FactsOf(department);
    std::string_view wanted = facts ? facts->cartPlace : "Fruit";
    for (const auto& [name, place] : places)
        if (name == wanted) return place->get();
    return Fruit.get();
}

void ItemShowControler::GetTheSprite(eng::FadeGroup& place, GamePanel itemType, int itemID) {
    const Model* model = Ctrl.get() ? Ctrl.get()->model.get() : nullptr;
    int boxId = model ? model->cakeBoxId : 0;
    int ribbonId = model ? model->cakeDaiId : 0;
    BoughtPicture picture = ItemCatalog::BoughtPicturePath(itemType, itemID, boxId, ribbonId);
    setPicture(place.node(), picture.sprite);
    // The first child carries the decoration; without a decoration sprite it is left as it was.
    if (!picture.decorationSprite.empty())
        if (eng::Node* ribbon = place.node().child(0))
            if (eng::Image* image = setPicture(*ribbon, picture.decorationSprite)) image->setNativeSize();
}

void ItemShowControler::ShowBurgerFillings(eng::FadeGroup& place, const std::vector<int>& parts) {
    for (size_t i = 0; i < place.node().childCount(); ++i) {
        // Slots past the last part are switched off, so a smaller burger leaves no old fillings: 3
        // parts on 5 children show 0 to 2 and hide 3 and 4. Parts beyond the last child are not
        // shown.
        eng::Node* slot = place.node().child(i);
        if (i < parts.size()) setPicture(*slot, ItemCatalog::HamburgerFillingPath(parts[i]));
        slot->setActive(i < parts.size());
    }
}

eng::Routine ItemShowControler::Show(GamePanel department, int itemId, std::vector<int> burgerParts) {
    co_await eng::nextFrame();
    // Held as a handle because the place may go away during the wait below; it is resolved again
    // afterwards.
    eng::Handle<eng::FadeGroup> place(PlaceFor(department));
    if (!place.get()) {
        // No place to show it in: the list bar still ticks it, so the visit goes on.
        eng::log::error("ItemShowControler: no display place for " + GamePanelName(department));
        if (DirectionUIControler* bar = world().findComponent<DirectionUIControler>()) bar->ShowSucceedBuyPanel(department);
        co_return;
    }
    // Read before the lift, as it is where the drop ends: a place resting at y 40 starts at 340
    // and falls back to 40.
    eng::Vec3 rest = place.get()->node().localPosition();
    GetTheSprite(*place.get(), department, itemId);
    if (department == GamePanel::HamburgerPanel) ShowBurgerFillings(*place.get(), burgerParts);
    if (DirectionUIControler* bar = world().findComponent<DirectionUIControler>()) bar->ShowSucceedBuyPanel(department);
    co_await eng::wait(kBeforeDropSeconds);
    eng::FadeGroup* shown = place.get();
    if (!shown) co_return;
    eng::Node& node = shown->node();
    if (eng::Image* image = node.getComponent<eng::Image>()) image->setNativeSize();
    node.setLocalPosition({rest.x, rest.y + kDropHeight, rest.z});
    eng::tween::fade(shown, 1, kAppearSeconds);
    eng::tween::moveLocal(&node, rest, kDropSeconds);
    // As long as the fall, so the sound comes on landing, 1.8 s after the tick.
    co_await eng::wait(kDropSeconds);
    AudioControler::PlaySound(AudioControler::SoundEffectEnum::OnComplete, 1);
}

}  // namespace game
