// The shop floor: one wide background that slides under the shopper. The child drags it, the walk
// arrows slide it a step, a list icon slides it to a department and opens it; it stays within its
// limits, hides the walk arrows at the ends and plays the footsteps (also the door walk at the start).
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "engine/ui/pointer_handlers.h"
#include "game/core/game_panel.h"

namespace eng {
class Image;
class SoundSource;
}  // namespace eng

namespace game {

class GameControler;
class PlayerControler;

class MianBgControler final : public eng::Component,
                              public eng::DragBeginHandler,
                              public eng::DragHandler,
                              public eng::DragEndHandler {
    ENG_COMPONENT(MianBgControler)
public:
    static constexpr float maxVol = 0.32f;         // the door walk ends above this footsteps volume
    static constexpr float kStepDistance = 800;    // one walk-arrow step
    static constexpr float kStepSeconds = 2.24f;   // a walk-arrow step takes this long, whatever the distance
    static constexpr float kWalkSpeed = 500;       // units per second when walking to a department

    eng::Handle<GameControler> Ctrl;
    eng::Handle<eng::SoundSource> walkAudio;
    eng::Handle<eng::Image> leftButton;   // hidden at maxXPos
    eng::Handle<eng::Image> rightButton;  // hidden at minXPos
    float minXPos = -1610;
    float maxXPos = 2900;
    float xPosLerp = 0;
    bool isCanDray = false;
    eng::Handle<PlayerControler> playerControler;
    float TheClickPositionX = 0;

    void fields(eng::Fields& f) override;
    void onCreate() override;
    void onStart() override;
    void onFrame(float dt) override;

    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;

    // Slides one step left or right (the shopper accepted a walk-arrow command).
    void PlayerMove(bool isLeft);
    // Slides to `targetX` at 500 units a second, then pulses the sign and asks for `panel`.
    void PlayerGoToPanel(float targetX, GamePanel panel);

    void PlayWalkSound();
    void StopWalkSound();
    // The shopper is far away outside the door: footsteps start quiet.
    void PlayInDoor();
    // The walk through the door: the footsteps grow louder until they pass maxVol.
    void PlayRunDownDoor();

private:
    void ClampToLimits();
    float CanvasX(const eng::PointerEventData& e) const;
    eng::Routine RunDownDoor();
};

}  // namespace game
