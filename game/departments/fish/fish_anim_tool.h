// One sea creature of the tank: swims between random points of its path, pulses as the hint, and
// reacts to the net (hurt, dropped out of a broken net, escaping a net that held the wrong catch).
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/tween/tween_ref.h"
#include "game/core/item_catalog.h"

namespace game {

class FishPanel;

// On each creature node, which also carries a BoxCollider trigger, the tag "Fish" and a child
// "Take" (the hurt stars, hidden at rest).
class FishAnimTool final : public eng::Component {
    ENG_COMPONENT(FishAnimTool)
public:
    static constexpr float kTakeSeconds = 0.7f;
    static constexpr float kDropDistance = 150;  // a broken net drops its catch this far down
    static constexpr float kEscapeDistance = 350;  // a held net's unwanted catch darts this far left
    static constexpr float kReactSeconds = 0.3f;
    static constexpr float kHintGrow = 1.8f;
    static constexpr float kHintHalfSeconds = 0.25f;

    FishType fishType = FishType::PangXie;
    std::vector<eng::Vec3> fishMovePath;  // points in the parent's space (z unused)
    bool isPangXie = false;
    eng::Vec2 targetPosition;
    float speed = 1;  // world units per second

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onFrame(float dt) override;

    void ChangeFaceTo(eng::Vec2 targetPos);
    // Shows "Take" for 0.7 s.
    void TakeDamage();
    // Out of a broken net: 150 down in 0.3 s, then on to a new point.
    void FishDropNet();
    // Out of a net that held it but did not want it: 350 left in 0.3 s, then on to a new point, and
    // the child may cast again.
    void OnFishOutNet();
    // The hint: grows to 1.8 times its rest size in 0.25 s and back, facing as it faces.
    void Pulse();

    float facing() const { return facing_; }

private:
    void ChooseNextTarget();
    eng::Node* take() const;

    eng::SequenceRef hint_;
    float facing_ = 1;
    float restScaleY_ = 1;
};

}  // namespace game
