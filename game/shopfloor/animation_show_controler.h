// The shopper's named actions turned into armature animations (switching between the front and the
// side view), and the two scripted scenes of a visit: the entrance through the sliding doors and the
// cart choice that ends with the floor rolling to the first aisle.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/resources/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class DrawingLayer;
class Armature;
class Node;
}  // namespace eng

namespace game {

class GameControler;
class MianBgControler;
class PlayerControler;

// The shopper's actions; names starting with Zheng_ play in the front view, Ce_ in the side view.
enum class PlayerAnim : int {
    Zheng_Hello = 0,
    Zheng_Idle = 1,
    Zheng_RunDown = 2,
    Zheng_ChooseRight_Happy = 3,
    Zheng_CompleteCake = 4,
    Zheng_TurnHead = 5,
    Ce_TakeBuyingCar = 6,
    Ce_TakeInDoor = 7,
    Ce_Idle = 8,
};

// The scripted scenes of a visit.
enum class ScenceAnim : int { InToGame = 0, ShoppingCarShakeScale = 1 };

std::string PlayerAnimName(PlayerAnim anim);
std::string ScenceAnimName(ScenceAnim anim);

class AnimationShowControler final : public eng::Component {
    ENG_COMPONENT(AnimationShowControler)
public:
    static constexpr float kWalkUpSeconds = 2;
    static constexpr float kWalkInSeconds = 3.52f;
    static constexpr float kDoorSlide = 300;
    static constexpr float kDoorOpenSeconds = 2;
    static constexpr float kDoorPauseSeconds = 0.5f;
    static constexpr float kDoorCloseSeconds = 0.8f;
    static constexpr float kRollToX = 1708;
    static constexpr float kRollSeconds = 4;

    eng::Handle<PlayerControler> playerControler;
    eng::Handle<MianBgControler> mainBG;
    eng::Handle<eng::Node> playerHolder;
    eng::Handle<eng::DrawingLayer> playerCanvas;
    eng::Handle<GameControler> Ctrl;
    std::map<ScenceAnim, std::function<void()>> sceneDict;
    std::map<PlayerAnim, std::string> animDict;

    // The last resting action played; kept across scene loads.
    static inline PlayerAnim LastAction = PlayerAnim::Zheng_Hello;

    void fields(eng::Fields& f) override;
    void onCreate() override;

    // Plays `anim` on the shopper in its view; `loopsCount` is ignored (the animation's own count is used).
    void ShowPlayerAnim(PlayerAnim anim, int loopsCount = -1);
    // Runs a scripted scene; an unknown one is logged.
    void ShowSceneAnim(ScenceAnim anim);

private:
    eng::Armature* player() const;
    void Anim_takeInDoor();
    void OpenTheDoors();
    void WalkIn();
    void shoppingCarShake();
    void OnCarTaken(eng::Node* chosen, eng::Node* other, int chooseCar);
    void OnCarInHands(eng::Node* car);
    void OnFloorRolled();
};

}  // namespace game
