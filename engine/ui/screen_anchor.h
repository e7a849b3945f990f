// Keeps a canvas child at a place relative to the screen's edges, whatever the screen's shape:
// anchor (-1, 1) is the top-left corner, (0, 0) the centre; offset moves it from there in layout units.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class ScreenAnchor final : public Component {
    ENG_COMPONENT(ScreenAnchor)
public:
    Vec2 anchor;  // each axis -1 .. 1 of half the canvas
    Vec2 offset;  // layout units from the anchored point

    void fields(Fields& f) override {
        f("anchor", anchor);
        f("offset", offset);
    }
    void onCreate() override { place(); }
    void onFrame(float) override { place(); }

private:
    void place();
};

}  // namespace eng
