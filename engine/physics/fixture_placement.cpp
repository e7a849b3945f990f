// Collider boxes in a body's frame, from the collider's and the body's nodes.
#include "engine/physics/fixture_placement.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"

namespace eng {
namespace {

// Turns a collider's local box into a centre, half extents and angle in its body's frame, and
// decides when the result has changed enough to need a new fixture. placementOf clamps bad values
// silently because it runs at each sync; warnAboutBadFields makes matching tests aloud, just
// before a fixture is built. samePlacement is given the values the fixture was built from, not
// last tick's, so slow drift still adds up to a rebuild.
constexpr float kMinHalfExtent = 0.005f;    // Box2D's linear slop: smaller boxes are degenerate
constexpr float kPlaceTolerance = 1e-4f;    // world units; a hundredth of a layout unit
constexpr float kAngleTolerance = 1e-5f;    // radians

Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// `value`, or `least` when it is smaller or not a number.
float atLeast(float value, float least) { return value > least ? value : least; }

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
bool near(Vec2 a, Vec2 b, float tolerance) { return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance); }

std::string where(const BoxCollider& collider) { return "BoxCollider on \"" + collider.node().path() + "\""; }

}  // namespace

FixturePlacement placementOf(const BoxCollider& collider, const Node& bodyNode) {
    const Node& node = collider.node();
    Vec2 scale = node.lossyScale().xy();
    Vec2 size = collider.effectiveSize();
    Vec2 centerWorld = node.worldMatrix().apply(collider.offset);
    float bodyRadians = degToRad(bodyNode.rotation());

    FixturePlacement p;
    // Undoes the body's turn: with the body at (10, 0) turned 90 degrees, a box centre at (10, 2)
    // becomes (2, 0).
    p.center = rotate(centerWorld - bodyNode.position().xy(), -bodyRadians);
    // The absolute value handles mirrored nodes: size 100 at scale -0.01 gives a half extent of
    // 0.5.
    p.halfExtents = {atLeast(std::fabs(size.x * scale.x) * 0.5f, kMinHalfExtent),
                     atLeast(std::fabs(size.y * scale.y) * 0.5f, kMinHalfExtent)};
    p.angle = degToRad(node.rotation()) - bodyRadians;
    p.trigger = collider.isTrigger;
    p.density = atLeast(collider.density, 0);
    p.friction = atLeast(collider.friction, 0);
    p.restitution = atLeast(collider.bounciness, 0);
    return p;
}

bool samePlacement(const FixturePlacement& a, const FixturePlacement& b) {
    // Material values are copied from fields, not computed through the node chain, so they compare
    // exactly; placementOf has already turned NaN into 0, which keeps equality working.
    return near(a.center, b.center, kPlaceTolerance) && near(a.halfExtents, b.halfExtents, kPlaceTolerance) &&
           near(a.angle, b.angle, kAngleTolerance) && a.trigger == b.trigger && a.density == b.density &&
           a.friction == b.friction && a.restitution == b.restitution;
}

void warnAboutBadFields(const BoxCollider& collider) {
    Vec2 size = collider.effectiveSize();
    // Negated so that NaN, which fails both comparisons, warns too.
    if (!(size.x > 0 && size.y > 0))
        log::warning(where(collider) + ": size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                     ") is not positive; using its absolute value, at least a few millimetres");
    if (!(collider.density >= 0)) log::warning(where(collider) + ": density is not 0 or more; using 0");
    if (!(collider.friction >= 0)) log::warning(where(collider) + ": friction is not 0 or more; using 0");
    if (!(collider.bounciness >= 0)) log::warning(where(collider) + ": bounciness is not 0 or more; using 0");
}

}  // namespace eng
