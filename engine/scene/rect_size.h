// The size of a UI element in layout units and its pivot (0..1 of the size;
// (0.5, 0.5) is the centre, where the node's position sits).
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class RectSize final : public Component {
    ENG_COMPONENT(RectSize)
public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    void fields(Fields& f) override {
        f("size", size);
        f("pivot", pivot);
    }
    // The rectangle in the node's local space.
    Vec2 min() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vec2 max() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
    bool contains(Vec2 local) const {
        Vec2 lo = min(), hi = max();
        return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
    }
};

}  // namespace eng
