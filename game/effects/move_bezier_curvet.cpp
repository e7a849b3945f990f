// Bézier sampling by repeated linear interpolation, and the stepping along the samples.
#include "game/effects/move_bezier_curvet.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/node.h"

namespace game {

namespace {
// Moves a node along a curve worked out in advance. SetBezierCurvet reads the waypoints' positions
// once and fills Points, from three waypoints as a quadratic curve or from four as a cubic one, so
// waypoints that move later do not bend the path. onFrame then turns elapsed time into steps
// through Points. The mover loops, unless isDestoryWhenEnd is set, when coming near the end stops
// it and runs the callback.
eng::Vec3 Lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * t; }
// The curve parameter of sample k: 0.01 apart, held at 1 from sample 100 on.
float ParameterOf(int k) { return std::clamp(k * MoveBezierCurvet::kSampleStep, 0.0f, 1.0f); }
// Frame times that add up to a step only by rounding still make that step.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

void MoveBezierCurvet::fields(eng::Fields& f) {
    f("Timer", Timer);
    f("StepSeconds", StepSeconds);
    f("Points", Points);
    f("Game_Trans", Game_Trans);
    f("Ball", Ball);
    f("i", i);
    f("isDestoryWhenEnd", isDestoryWhenEnd);
    f("isStop", isStop);
}

void MoveBezierCurvet::SetBezierCurvet(eng::Node* moveGo, const std::vector<eng::Handle<eng::Node>>& wayPoints,
                                       float stepSeconds, bool isParSystem) {
    Ball = moveGo;
    Game_Trans = wayPoints;
    StepSeconds = stepSeconds;
    isDestoryWhenEnd = isParSystem;
    Timer = 0;
    i = 0;
    Points.clear();
    std::vector<eng::Vec3> at;
    for (const eng::Handle<eng::Node>& w : wayPoints)
        if (const eng::Node* n = w.get()) at.push_back(n->position());
    // A waypoint that is gone makes the two sizes differ. A step of zero or less must be refused,
    // because the loop in onFrame would not use up any time with it.
    if (at.size() < 3 || at.size() != wayPoints.size() || StepSeconds <= 0) {
        eng::log::warning("MoveBezierCurvet: " + node().name() + " needs three or more waypoints and a step; it stays");
        isStop = true;
        return;
    }
    isStop = false;
    end_ = at.back();
    if (at.size() >= 4)
        ThirdOrder(at[0], at[1], at[2], at[3]);
    else
        SecondOrder(at[0], at[1], at[2]);
}

void MoveBezierCurvet::SecondOrder(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2) {
    Points.clear();
    for (int k = 0; k < kSampleCount; ++k) {
        float t = ParameterOf(k);
        // For x values 0, 10, 0 and t = 0.5 the inner results are 5 and 5, so the sample is 5: the
        // middle point pulls the curve without lying on it.
        Points.push_back(Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t));
    }
}

void MoveBezierCurvet::ThirdOrder(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3) {
    Points.clear();
    for (int k = 0; k < kSampleCount; ++k) {
        float t = ParameterOf(k);
        eng::Vec3 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
        Points.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
    }
}

void MoveBezierCurvet::onFrame(float dt) {
    if (isStop) return;
    Timer += dt;
    // A long frame makes several steps and keeps the rest: 0.05 s with a step of 0.02 s moves two
    // samples and leaves 0.01 s.
    while (!isStop && Timer + kTimeSlack >= StepSeconds) {
        Timer = std::max(0.0f, Timer - StepSeconds);
        Step();
        if (isDestoryWhenEnd && ArrivedAtEnd()) Arrive();
    }
}

// Shows the next sample; past the last one the mover starts again from the curve's beginning.
void MoveBezierCurvet::Step() {
    ++i;
    // The sample shown is i + 1, so i has to stop one short of the last index. With five samples i
    // runs up to 3, and 4 wraps to 0.
    if (i >= static_cast<int>(Points.size()) - 1) i = 0;
    if (eng::Node* ball = Ball.get()) ball->setPosition(Points[static_cast<size_t>(i) + 1]);
}

bool MoveBezierCurvet::ArrivedAtEnd() const {
    const eng::Node* ball = Ball.get();
    if (!ball) return false;
    eng::Vec3 at = ball->position();
    // Depth is left out, so a ball at another z still arrives.
    eng::Vec2 apart{at.x - end_.x, at.y - end_.y};
    return apart.length() < kEndDistance;
}

void MoveBezierCurvet::Arrive() {
    // Set before the callback runs, so a callback that starts a new curve with SetBezierCurvet is
    // not stopped again afterwards.
    isStop = true;
    if (eng::Node* ball = Ball.get())
        if (auto* stars = ball->getComponent<eng::ParticleEffect>()) stars->stop();
    if (auto arrived = std::move(onArrive_)) arrived();
}

}  // namespace game
