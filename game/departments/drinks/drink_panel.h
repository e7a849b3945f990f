// The drinks department: the child taps a drink on the fridge shelves, the fridge shuts, rocks and
// drops a copy into its tray, then the child taps the lying drink to send it up to the wanted picture.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "engine/tween/tween_ref.h"
#include "game/core/item_catalog.h"
#include "game/panels/department_panel.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class DrinkPanelButtonTool;

// On the root of "UIPanel/DrinksPanel" (and its tablet variant). Shelf drinks carry a
// DrinkPanelButtonTool; the lying drink in the tray carries a button the panel wires itself.
class DrinkPanel final : public DepartmentPanel {
    ENG_COMPONENT(DrinkPanel)
public:
    DrinkPanel() : DepartmentPanel(GamePanel::DrinksPanel) {}

    using DrinksType = game::DrinksType;

    static constexpr float kFallToY = -441;          // local y the falling copy drops to, in its parent
    static constexpr float kDropAfterRockSeconds = 1.2f;
    static constexpr float kFlySeconds = 1.0f;       // lying drink up to the wanted picture
    static constexpr float kReportDelaySeconds = 1.0f;
    static constexpr eng::Vec3 kTrayPlace{0, 12, 0};  // the lying drink's place in the tray after a judgement

    eng::Handle<eng::Node> drinkHolder;                 // the fridge with its shelves; rocks around its origin
    eng::Handle<eng::Image> downHorizontalLyingDrink;   // the drink lying in the tray; has a button; inactive at start
    eng::Handle<eng::Image> closeState;                 // the fridge drawn shut
    eng::Handle<eng::Image> openState;                  // the fridge drawn open

    void fields(eng::Fields& f) override;

    // A shelf drink was tapped: ignored unless the shelf is open (ToolBool::isDrinkCanClick).
    void OnButtonClick(DrinkPanelButtonTool& clickButton);
    // The lying drink while it waits in the tray, else the first shelf drink of the wanted name;
    // none once the purchase is done or when no shelf drink has that name.
    eng::Node* getCorrectTransform() override;

    const std::string& chosenName() const { return clickName; }
    bool isDrinkWaitingInTray() const { return isClickTheDownButton; }

private:
    // Opens the shelf and wires the lying drink's button.
    void StartGame() override;
    eng::SequenceRef Rock();
    void OnRockEnd(eng::Handle<DrinkPanelButtonTool> chosen);
    void DropIntoTray();
    void OnTrayClick();
    void OnTrayDrinkArrived();
    void SetRefrigeratorState(bool isClose);

    bool isClickTheDownButton = false;
    std::string clickName;
};

}  // namespace game
