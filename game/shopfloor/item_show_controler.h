// The cart's contents: one display place per department; a bought item's picture drops into its
// place and stays there, and its list-bar icon is ticked.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "game/core/game_panel.h"
#include "game/core/need_to_buy.h"

namespace eng {
class FadeGroup;
}

namespace game {

class GameControler;

class ItemShowControler final : public eng::Component {
    ENG_COMPONENT(ItemShowControler)
public:
    static constexpr float kDropHeight = 300;

    eng::Handle<eng::FadeGroup> Cake;
    eng::Handle<eng::FadeGroup> Clothes;
    eng::Handle<eng::FadeGroup> Commid;
    eng::Handle<eng::FadeGroup> Drink;
    eng::Handle<eng::FadeGroup> Fish;
    eng::Handle<eng::FadeGroup> Haumber;
    eng::Handle<eng::FadeGroup> Sugar;
    eng::Handle<eng::FadeGroup> Toy;
    eng::Handle<eng::FadeGroup> Fruit;  // also any value outside the departments

    void fields(eng::Fields& f) override;
    void onStart() override;

    // Starts dropping the entry's bought picture into its place; returns at once.
    void ShowItem(NeedToBuy needToBuy);

private:
    eng::FadeGroup* PlaceFor(GamePanel department) const;
    // Sets the place's picture (and the cake's decoration); logs for a value outside the departments.
    void GetTheSprite(eng::FadeGroup& place, GamePanel itemType, int itemID);
    eng::Routine Show(GamePanel department, int itemId, std::vector<int> burgerParts);
    // The bought burger's fillings, one a child of its place, in the entry's order from the bottom.
    void ShowBurgerFillings(eng::FadeGroup& place, const std::vector<int>& parts);

    eng::Handle<GameControler> Ctrl;
};

}  // namespace game
