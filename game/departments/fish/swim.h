// How the tank's swimmers move: straight towards a target point at a steady speed, turning to face
// it, and choosing the next point of their path once they are near.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace eng {
class Node;
class Random;
}  // namespace eng

namespace game::swim {

inline constexpr float kArriveDistance = 50;  // layout units: near enough to choose the next point

// True when `node`'s local position is within kArriveDistance of `target`.
bool IsNear(const eng::Node& node, eng::Vec2 target);
// Moves `node` towards `target` (in its parent's space) by `speed` × `dt` world units.
void StepTowards(eng::Node& node, eng::Vec2 target, float speed, float dt);
// A point of `path` chosen at random, each equally likely; `fallback` when the path is empty.
eng::Vec2 RandomPoint(const std::vector<eng::Vec3>& path, eng::Random& random, eng::Vec2 fallback);
// The sign of the x scale that faces `target`: the sprites face left, so +1 when the target lies
// to the left; `mirrored` swimmers (the crab) the other way.
float FacingSign(const eng::Node& node, eng::Vec2 target, bool mirrored);
// Sets the local x scale to `sign` × the local y scale.
void Face(eng::Node& node, float sign);

}  // namespace game::swim
