// The stars that fly from the pressed scale button along a curve chosen for the produce.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Node;
class ParticleEffect;
}  // namespace eng

namespace game {

// On a node of the weighing station; each path is three or four waypoint nodes of the template,
// the first where the stars start and the last where they stop.
class BornStarControler final : public eng::Component {
    ENG_COMPONENT(BornStarControler)
public:
    // Game time per curve sample: 99 steps from the start to the end of a curve, 1.65 s.
    static constexpr float kStepSeconds = 1.0f / 60;

    std::vector<eng::Handle<eng::Node>> carbgeTrans;   // path for "daizhuangbaicai"
    std::vector<eng::Handle<eng::Node>> orangeTrans;   // path for "daizhuangchengzi"
    std::vector<eng::Handle<eng::Node>> grapeTrans;    // path for "daizhuangputao"
    std::vector<eng::Handle<eng::Node>> tomoatoTrans;  // path for every other name
    eng::Handle<eng::ParticleEffect> starPar;          // the stars; its node is what flies
    eng::Handle<eng::Node> starHead;                   // the big star at the front, shown while it flies

    void fields(eng::Fields& f) override;
    // No stars before the flight.
    void onStart() override;

    // Starts the flight of the path for the bagged produce `clickName`.
    void SetParticalSystem(const std::string& clickName);
    const std::vector<eng::Handle<eng::Node>>& PathFor(const std::string& clickName) const;
};

}  // namespace game
