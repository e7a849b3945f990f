// The canvas: the root of the UI. It keeps its node at scale 0.01 (one world
// unit is 100 layout units) and its rect 1080 layout units tall and as wide as
// the screen's shape asks (1920 on 16:9, 1440 on 4:3), following resizes.
#pragma once

#include "engine/scene/component.h"

namespace eng {

class Canvas final : public Component {
    ENG_COMPONENT(Canvas)
public:
    void onCreate() override { relayout(); }
    void onFrame(float) override { relayout(); }
    // Sets the node's scale and rect size for the current screen.
    void relayout();
};

}  // namespace eng
