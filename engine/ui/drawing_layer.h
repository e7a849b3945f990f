// A drawing layer: with overrideSorting, the node and its subtree draw (and
// take taps) in the order of sortingOrder across the whole scene, above lower
// orders whatever the hierarchy says. Without it the node follows its parent.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class DrawingLayer final : public Component {
    ENG_COMPONENT(DrawingLayer)
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void fields(Fields& f) override {
        f("sortingOrder", sortingOrder);
        f("overrideSorting", overrideSorting);
    }
};

}  // namespace eng
