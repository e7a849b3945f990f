// The shopper: two armatures (front and side view), the cart carried across view switches, turning,
// the greeting after six idle seconds, and the walk commands handed to the shop floor.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/core/game_panel.h"

namespace eng {
class Armature;
class Node;
}  // namespace eng

namespace game {

class GameControler;
class MianBgControler;

class PlayerControler final : public eng::Component {
    ENG_COMPONENT(PlayerControler)
public:
    enum class PlayerStates : int { PlayerZheng = 0, PlayerCe = 1 };

    // The floor's local x at which the shopper stands in front of department `panel` (0 to 8).
    static float DepartmentFloorX(GamePanel panel);

    eng::Handle<GameControler> Ctrl;
    eng::Handle<eng::Armature> playerZheng;
    eng::Handle<eng::Armature> playerCe;
    eng::Handle<MianBgControler> bgControler;
    PlayerStates playerState = PlayerStates::PlayerCe;
    eng::Handle<eng::Node> carHolderTransform;  // where the cart hangs while the front view shows
    eng::Handle<eng::Node> car;
    float timer = 0;
    float maxTimer = 6;
    eng::Handle<eng::Node> playerHolder;

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onFrame(float dt) override;

    // The armature of the current view.
    eng::Armature* NowPlayer() const;

    // A walk-arrow command: ignored while the shopper is busy.
    void PlayerMove(bool isLeft);
    // Walks to a department and opens it: ignored while busy; a non-department is logged.
    void PlayerGoToPanel(GamePanel gamePanel);
    // Mirrors the figure: the art faces left.
    void SetDirection(bool isFaceRight);
    // Shows the other view, moving a chosen cart across without a jump on screen.
    void SetThePlayerState(PlayerStates targetState);
    // Puts on the dressing corner's item `item` in both views (shopper_outfit.h); false for none.
    bool Wear(int item);

private:
    void Greet();
    eng::Node* FindCar();
};

}  // namespace game
