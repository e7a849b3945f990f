// Moves a node along a quadratic or cubic Bézier curve through three or four waypoint nodes, one
// curve sample every step of game time, so a flight lasts as long at any frame rate.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Node;
}

namespace game {

// Added at run time to the node it moves, then configured once with SetBezierCurvet.
class MoveBezierCurvet final : public eng::Component {
    ENG_COMPONENT(MoveBezierCurvet)
public:
    static constexpr int kSampleCount = 200;      // samples 0..100 run along the curve, the rest repeat its end
    static constexpr float kSampleStep = 0.01f;   // curve parameter between two samples
    static constexpr float kEndDistance = 0.05f;  // world units from the last waypoint that count as arrived

    float Timer = 0;                  // game time since the last step
    float StepSeconds = 1.0f / 60;    // game time per step
    std::vector<eng::Vec3> Points;    // the curve samples, world positions
    std::vector<eng::Handle<eng::Node>> Game_Trans;  // the waypoints
    eng::Handle<eng::Node> Ball;      // the node that is moved
    int i = 0;                        // index of the current step
    bool isDestoryWhenEnd = false;    // stop at the last waypoint
    bool isStop = false;              // the mover has finished

    void fields(eng::Fields& f) override;

    // Stores the mover's set-up and samples the curve through the first four (or three) waypoints'
    // world positions, read now. `stepSeconds` is the game time per step; `isParSystem` stops the
    // mover, and the particle effect on `moveGo`, at the last waypoint. Fewer than three waypoints
    // (logged) leave the mover stopped.
    void SetBezierCurvet(eng::Node* moveGo, const std::vector<eng::Handle<eng::Node>>& wayPoints, float stepSeconds,
                         bool isParSystem);
    // Runs once when the mover stops at the last waypoint.
    void SetOnArrive(std::function<void()> onArrive) { onArrive_ = std::move(onArrive); }

    // Fill Points from the first three or four waypoint positions.
    void SecondOrder(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2);
    void ThirdOrder(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3);

    // Steps once for every StepSeconds of game time that has passed (a slow frame takes several).
    void onFrame(float dt) override;

private:
    void Step();
    bool ArrivedAtEnd() const;
    void Arrive();

    eng::Vec3 end_{};  // the last waypoint's world position when the mover was configured
    std::function<void()> onArrive_;
};

}  // namespace game
