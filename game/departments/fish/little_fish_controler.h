// A decorative swimmer of the tank with its own armature: it swims between random points of its
// path, first to (0, 0) with the facing the template gives it.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Armature;
}

namespace game {

class LittleFishControler final : public eng::Component {
    ENG_COMPONENT(LittleFishControler)
public:
    eng::Handle<eng::Armature> fish;      // its own armature, taken when it starts
    std::vector<eng::Vec3> fishMovePath;  // points in the parent's space (z unused)
    eng::Vec2 targetPosition;             // (0, 0) until the first point is reached
    float speed = 1;                      // world units per second
    bool isPangXie = false;               // turns the other way

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onFrame(float dt) override;

    void ChangeFaceTo(eng::Vec2 targetPos);
};

}  // namespace game
