// The weighing station, the second half of buying produce: the child presses the scale button of
// the bagged produce, the scale prints a ticket, the ticket goes onto the bag and the labelled bag
// into the cart, which completes the purchase. The station shows its own hints on one timer.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/panels/department_panel.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class BornStarControler;
class TicketTool;
class VegetableScaleTool;

// On the root of "UIPanel/TakeWeightPanel" (and its tablet variant). It sells the produce entry,
// handed over by VegetablesPanel. The scale buttons carry VegetableScaleTool; the bag (itemImage)
// carries TicketTool; the ticket starts hidden under the printer's mask.
class TakeWeightPanel final : public DepartmentPanel {
    ENG_COMPONENT(TakeWeightPanel)
public:
    TakeWeightPanel() : DepartmentPanel(GamePanel::VegetablesPanel) {}

    static constexpr eng::Vec3 kTicketPrinted{66, -218, 0};  // the ticket's local position once out
    static constexpr float kPrintSeconds = 0.3f;
    static constexpr float kTicketToBagSeconds = 1.0f;
    static constexpr float kTicketBurstSeconds = 3.0f;
    static constexpr float kReportSeconds = 1.0f;  // from the bag going into the cart to the report
    static constexpr float kHandWaitSeconds = 0.5f;
    static constexpr float kHandTiltSeconds = 0.35f;
    static constexpr float kHandTiltDegrees = 10;
    static constexpr float kHandDragSeconds = 1.5f;

    std::string targetName;  // the bagged produce; the right scale button has this name

    eng::Handle<eng::Image> carNei;        // inside of the cart
    eng::Handle<eng::Image> carWai;        // outside of the cart
    eng::Handle<eng::Image> itemImage;     // the bag, on the scale's platform
    eng::Handle<eng::Image> rightImage;    // the tick over the right scale button
    eng::Handle<eng::Image> ticketImage;   // the ticket, under the printer's mask until printed
    eng::Handle<eng::Image> ticketOnItem;  // the ticket as it looks stuck on the bag

    void fields(eng::Fields& f) override;

    // The produce the child picked (a FruitType value) and the index of its list entry; called right
    // after the panel is made, before its first frame. An id with no bag logs an error and leaves
    // the scale without a right button.
    void InitTheWeightPanel(int itemIndex, int needToBuy);
    // The right scale button was pressed.
    void OnButtonSucceedClick(eng::Node& buttonTrans, const std::string& name);
    // The bag went into the cart.
    void Succeed();

    // Hints on physics ticks: the scale button, then the ticket, then the bag.
    void onPhysics(float dt) override;

    bool isTicketHintDue() const { return isShowingSwap; }
    bool isBagHintDue() const { return isShowPlasticBag; }
    bool isScaleHintDue() const { return isShowClickFruit; }

private:
    void StartGame() override;
    // The bag of `id`, or (logged) nothing when it has none.
    void ShowTheBag(int id);
    void PrintTheTicket();
    void TicketOntoTheBag();
    void TicketOnTheBag();
    // Adds the tick's time; true (and the timer restarts) when a hint is due.
    bool HintDue(float dt);
    void PressOnTheScaleButton();
    void ShowTheDragHint();
    void PressOnTheBag();

    eng::Handle<BornStarControler> star;
    bool handedOver_ = false;
    int handedId_ = 0;
    int handedEntry_ = -1;
    bool isShowingSwap = false;
    bool isShowPlasticBag = false;
    float tipsTimer = 0;
    float tipsTime = 4;
    bool isShowClickFruit = true;
};

}  // namespace game
