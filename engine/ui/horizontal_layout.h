// Lays a node's active children out in a row by their sibling order: child i sits at local x
// start + i * spacing (y and z kept). Moving a child to the end of the row is then only a sibling
// change, as in the shopping list bar.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class HorizontalLayout final : public Component {
    ENG_COMPONENT(HorizontalLayout)
public:
    float start = 0;
    float spacing = 100;

    void fields(Fields& f) override {
        f("start", start);
        f("spacing", spacing);
    }
    void onCreate() override { arrange(); }
    void onFrame(float) override { arrange(); }
    // Places the children now.
    void arrange();
};

}  // namespace eng
