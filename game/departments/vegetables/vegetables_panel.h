// The produce department: the child puts three pieces of the wanted fruit or vegetable into the
// cart. Now and then a piece on the shelf turns bad and belongs in the garbage can instead; a piece
// of another kind flies to the cart and comes back while the error overlay flashes. With three good
// pieces in, the purchase goes on to the weighing station, which completes it.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/core/item_catalog.h"
#include "game/panels/department_panel.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class FruitButtonTool;

// On the root of "UIPanel/VegetablesPanel" (and its tablet variant). Each shelf piece carries a
// FruitButtonTool under a place node of its own, so local (0, 0) is its shelf place.
class VegetablesPanel final : public DepartmentPanel {
    ENG_COMPONENT(VegetablesPanel)
public:
    VegetablesPanel() : DepartmentPanel(GamePanel::VegetablesPanel) {}

    using FruitType = game::FruitType;

    static constexpr int kPiecesToBuy = 3;
    static constexpr float kFlySeconds = 1.0f;       // a piece to its cart slot, or to the can
    static constexpr float kBackSeconds = 1.0f;      // from a choice until the shelf takes taps again
    static constexpr float kCanInY = -381;           // the garbage can's local y once it has come in
    static constexpr float kCanSlideSeconds = 0.3f;
    static constexpr float kFadeIntoCanAt = 0.8f;    // into the garbage flight, the piece starts to fade
    static constexpr float kHandOverSeconds = 1.0f;  // from the sparkle to the weighing station
    static constexpr int kBadChanceInTen = 2;        // a piece back on the shelf turns bad 2 times in 10

    eng::Handle<eng::Image> carNei;                    // inside of the cart, behind the slots
    eng::Handle<eng::Image> carWai;                    // outside of the cart, over the slots
    std::vector<eng::Handle<eng::Image>> fruitImages;  // the cart's slots, filled in order; three or more
    eng::Handle<eng::Image> sliderImage;               // the progress bar, drawn by its fill amount
    eng::Handle<eng::Node> garbgeTrans;                // the garbage can, out of sight until a bad piece

    void fields(eng::Fields& f) override;

    // A piece was chosen (tapped, or let go after a drag) while the shelf took taps: sends it on its
    // way. Called by FruitButtonTool.
    void SetFruit(FruitButtonTool& targertFruit);
    // The first piece of the wanted kind, good or bad; none once the pieces are all in.
    eng::Node* getCorrectTransform() override;

    int placed() const { return count; }
    // The progress bar's fill for `pieces` wanted pieces in the cart.
    static float ProgressFor(int pieces);

private:
    void StartGame() override;
    float WantedPulsePeak() const override { return 1.2f; }

    void FlyToSlot(FruitButtonTool& piece);
    void Arrival(eng::Handle<FruitButtonTool> piece);
    void TakeOutInGarbgeCan(FruitButtonTool& piece);
    void FlyIntoCan(eng::Handle<FruitButtonTool> piece);
    // A piece back on the shelf turns bad kBadChanceInTen times in ten, and good otherwise.
    void RollTheLook(FruitButtonTool& piece);
    // The piece is back on the shelf, perhaps spoilt now, and the shelf takes taps again.
    void BackOnShelf(FruitButtonTool& piece);
    void ShowError();
    void Succeed();
    void HandOverToTheScale();

    int count = 0;
};

}  // namespace game
