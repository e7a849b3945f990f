// The shopping list bar along the bottom of the shop floor: the icon strip and its two arrows, the
// two walk arrows, ticking bought items, the first-icon pulse and the walk-arrow wobble.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/core/game_panel.h"
#include "game/core/need_to_buy.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class GameControler;
class NeedToBuyButton;
class PlayerControler;

// On the bar's root node "DrrectionUI". Children 0..3: strip-left arrow, strip-right arrow,
// walk-left arrow (mirrored), walk-right arrow. Builds its icons on its first frame from the list.
class DirectionUIControler final : public eng::Component {
    ENG_COMPONENT(DirectionUIControler)
public:
    static constexpr float kStartPosition = 1020;  // the strip's local x with slots 0..2 in view

    eng::Handle<PlayerControler> playerControler;   // the shopper, looked up on the first frame
    eng::Handle<GameControler> Ctrl;                // the hub, looked up on the first frame
    float time = 0;                                 // seconds without a touch
    float timer = 4;                                // the walk arrows wobble after this many seconds
    eng::Handle<eng::Node> horzontialSwapTrans;     // the strip's node, found on first use
    eng::Handle<eng::Image> rightButton;            // the strip arrow towards minPosition
    eng::Handle<eng::Image> leftButton;             // the strip arrow towards maxPosition
    std::vector<eng::Handle<eng::Image>> images;    // each slot's icon, in slot order
    eng::Handle<eng::Node> imageHolder;             // the icon strip (carries HorizontalSwap)
    float minPosition = 0;                          // lowest local x of the strip
    float maxPosition = 0;                          // highest local x of the strip, its start
    std::vector<eng::Handle<NeedToBuyButton>> needBuys;  // one per list entry, in list order
    float moveOffect = 250.22f;                     // one slot step in local units

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onPhysics(float dt) override;

    // Ticks every icon whose entry is for `gamePanel`, moves it last and reports when all are bought.
    // An entry whose icon could not be shown has no slot, but its purchase still counts.
    void ShowSucceedBuyPanel(GamePanel gamePanel);
    // Whether an entry without an icon is still to buy: everything is bought only once none is.
    bool HasUnboughtEntryWithoutIcon() const { return !entriesWithoutIcon_.empty(); }
    // Puts the strip back at its start position at once.
    void OnCompletePanelRecoverToBefore();
    // Wobbles the two walk arrows (each skipped while it is still moving).
    void LeftAndRightButtonDoShake();
    // The list icon of entry `n`, or null (logged) when it has none.
    static eng::SpritePtr GetTheSprite(const NeedToBuy& n);

private:
    void OnItemLeftClick();
    void OnItemRightClick();
    void OnPlayerLeftMoveClick();
    void OnPlayerRightMoveClick();
    void InitDownImages();
    void JudgeDownButtonLimit();
    void MoveStrip(int arrowChild, float step);
    void WalkArrow(int arrowChild, bool isLeft);
    void WireChild(int index, void (DirectionUIControler::*onTap)());
    const std::vector<NeedToBuy>* ShoppingList() const;
    eng::Node* ArrowChild(int index) const;
    eng::Node* StripNode();
    eng::Routine ContinueMove();

    std::vector<GamePanel> entriesWithoutIcon_;  // departments on the list whose icon has no sprite, not yet bought
};

}  // namespace game
