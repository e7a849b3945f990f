// Swimming towards a point and facing it.
#include "game/departments/fish/swim.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace game::swim {

namespace {
// Moves and turns swimmers without keeping any state: the caller holds the target, asks IsNear
// whether to pick a new one with RandomPoint, and otherwise calls StepTowards each frame.
eng::Vec2 LocalXY(const eng::Node& node) { return {node.localPosition().x, node.localPosition().y}; }
}  // namespace

bool IsNear(const eng::Node& node, eng::Vec2 target) { return (LocalXY(node) - target).length() < kArriveDistance; }

void StepTowards(eng::Node& node, eng::Vec2 target, float speed, float dt) {
    eng::Vec2 toTarget = target - LocalXY(node);
    float length = toTarget.length();
    // Already at the target there is no direction, and the division below would be by zero.
    if (!(length > 0)) return;
    eng::Vec2 step = toTarget * (speed * dt / length);
    eng::Vec3 at = node.position();
    node.setPosition({at.x + step.x, at.y + step.y, at.z});
}

eng::Vec2 RandomPoint(const std::vector<eng::Vec3>& path, eng::Random& random, eng::Vec2 fallback) {
    if (path.empty()) return fallback;
    // Both ends of the range can be drawn, hence the - 1; the empty path has to be handled before
    // this.
    const eng::Vec3& p = path[static_cast<size_t>(random.range(0, static_cast<int>(path.size()) - 1))];
    return {p.x, p.y};
}

float FacingSign(const eng::Node& node, eng::Vec2 target, bool mirrored) {
    bool targetOnTheLeft = node.localPosition().x > target.x;
    // The comparison flips the answer for mirrored swimmers: at x 100 with a target at 40 the sign
    // is +1, or -1 when mirrored. An equal x counts as lying to the right.
    return targetOnTheLeft != mirrored ? 1.0f : -1.0f;
}

void Face(eng::Node& node, float sign) {
    eng::Vec3 s = node.localScale();
    // x is rebuilt from y rather than multiplied by the sign, so repeated calls with the same sign
    // do not flip the sprite back.
    node.setLocalScale({sign * s.y, s.y, s.z});
}

}  // namespace game::swim
