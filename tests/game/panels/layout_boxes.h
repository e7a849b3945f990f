// Layout checks for panel tests: a node's rect as a box in the space of another node, and how boxes
// lie against each other (a point inside, a box inside, the gap between two).
#pragma once

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/rect_size.h"

namespace game::test {

struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// Rect of `node` in the space of `frame` (both axis-aligned there).
inline Box boxIn(const eng::Node& node, const eng::Node& frame) {
    const eng::RectSize* rect = node.getComponent<eng::RectSize>();
    eng::Affine toFrame = frame.worldMatrix().inverse() * node.worldMatrix();
    eng::Vec2 a = toFrame.apply(rect->min()), b = toFrame.apply(rect->max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline bool contains(const Box& box, eng::Vec2 p) { return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top; }
inline bool inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom && inner.top <= outer.top;
}
// The clear space between two boxes along the axis where they are apart; negative when they overlap.
inline float gap(const Box& a, const Box& b) {
    float dx = std::max(b.left - a.right, a.left - b.right), dy = std::max(b.bottom - a.top, a.bottom - b.top);
    return std::max(dx, dy);
}

}  // namespace game::test
