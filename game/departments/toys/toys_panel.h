// The toys department: a claw machine full of soft toys. The child taps a toy; the claw travels over
// it, goes down, grips it, lifts it, carries it to the chute and lets it drop; the prize door opens on
// the toy, and a tap on it sends it up to the wanted picture to be judged. Every caught toy leaves the
// machine.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_ref.h"
#include "game/core/item_catalog.h"
#include "game/panels/department_panel.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class ToyButtonTools;

// On the root of "UIPanel/ToysPanel" (and its tablet variant). The carriage, the toys and the claw
// share one parent, in whose units the carriage's heights and the chute's place are given.
class ToysPanel final : public DepartmentPanel {
    ENG_COMPONENT(ToysPanel)
public:
    ToysPanel() : DepartmentPanel(GamePanel::ToysPanel) {}

    using ToyType = game::ToyType;

    static constexpr float kClawSeconds = 0.2f;         // the fingers open or close
    static constexpr float kClawOpenDegrees = 30;        // left finger to -30, right to +30
    static constexpr float kLowerSpeed = 500;            // layout units a second, down and up
    static constexpr float kLiftedY = 785;               // the carriage's height when carrying
    static constexpr float kChuteX = -223;               // the carriage's x over the chute
    static constexpr float kCarrySpeed = 100;            // the carry's time divisor (see CashAnimation)
    static constexpr float kDropSeconds = 1.2f;          // the toy falls down the chute; the carriage goes home
    static constexpr float kDroppedToY = -667;           // where the falling toy ends, under toyHolder
    static constexpr float kDroppedScale = 0.6f;
    static constexpr float kHomeX = 0;
    static constexpr float kVanishSeconds = 0.3f;        // the fallen toy fades away inside the cabinet
    static constexpr float kDoorStageSeconds = 0.25f;
    static constexpr float kFlySeconds = 1.2f;           // the caught toy up to the wanted picture
    static constexpr float kFlyScale = 1.2f;
    static constexpr eng::Vec3 kPrizeDoorPlace{8, -721, 0};  // the caught toy's place in the prize door
    static constexpr float kReturnDropHeight = 260;      // a toy not wanted drops back in from this high above its place
    static constexpr float kReturnSeconds = 0.4f;

    eng::Handle<eng::Node> toysHandle;  // the claw's carriage; rests at kHomeX, kLiftedY
    eng::Handle<eng::Node> leftCash;    // left claw finger, turning at its hinge
    eng::Handle<eng::Node> rightCash;   // right claw finger
    float handleOffect = 390;           // the carriage's height above a toy when gripping it
    eng::Handle<eng::Node> toyHolder;   // parent of a toy dropping down the chute
    eng::Handle<eng::Image> cashedToy;  // the caught toy in the prize door; carries a button
    eng::Handle<eng::Image> closeDoor;  // the prize door's four stages, closed to open
    eng::Handle<eng::Image> openHalf;
    eng::Handle<eng::Image> openDoor;
    eng::Handle<eng::Image> half3_4;

    void fields(eng::Fields& f) override;

    // A toy in the machine was tapped: the catch starts unless one is under way or waiting in the
    // prize door (ToolBool::isToysCanClick).
    void CashToy(ToyButtonTools& targetPos);
    // The caught toy while it waits in the prize door, else the first toy in the machine of the
    // wanted name; none during a catch or a flight, after the purchase, or when no toy has that name.
    eng::Node* getCorrectTransform() override;

    bool isToyWaitingInDoor() const { return isClickTheDownButton; }
    const std::string& caughtName() const { return caughtName_; }

private:
    // Hides the prize-door toy and opens the machine to taps.
    void StartGame() override;
    eng::Routine CashAnimation(eng::Handle<ToyButtonTools> targetPos);
    // Ends a catch whose toy went missing: the claw goes home and the machine takes taps again.
    void AbandonCatch();
    void OnCashedClick(const std::string& tarName);
    void OnCashedToyArrived(const std::string& tarName);
    void ShowSuccess();
    void Defeat();
    // Turns both fingers open or closed in kClawSeconds; the ref is the left finger's turn.
    eng::TweenRef SetClaw(bool open);
    // Shows exactly one stage of the prize door.
    void ShowDoor(const eng::Handle<eng::Image>& stage);
    // The caught toy, kept hidden while it is in the prize door: a toy that was not wanted drops back
    // into its place in the machine, the wanted one is bought and gone.
    void KeepCaughtToy(eng::Node& toy);
    void ReturnCaughtToy();
    void ForgetCaughtToy();

    struct ToyHome {
        eng::Handle<eng::Node> toy, parent;
        int sibling = 0;
        eng::Vec3 position, scale{1, 1, 1};
    };

    bool isClickTheDownButton = false;
    bool isCatching_ = false;  // from the tap on a toy until the toy in the prize door is judged
    std::string caughtName_;
    ToyHome caught_;
};

}  // namespace game
