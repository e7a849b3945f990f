// The shopper's named actions turned into armature animations (switching between the front and the
// side view), and the two scripted scenes of a visit: the entrance through the sliding doors and the
// cart choice that ends with the floor rolling to the first aisle.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/core/shopper_anims.h"

namespace eng {
class DrawingLayer;
class Armature;
class Node;
}  // namespace eng

namespace game {

class GameControler;
class MianBgControler;
class PlayerControler;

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
