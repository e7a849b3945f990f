// Stretches a node's rect so the chosen sides reach the screen's edges (and a
// little past them), keeping the other sides where the template put them. For
// plain bands of a scene's background colour that carry it to the edges of any
// screen shape: above and below the canvas on portrait screens, beside the art
// on very wide ones. The node must not be rotated.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class EdgeFill final : public Component {
    ENG_COMPONENT(EdgeFill)
public:
    bool left = false, right = false, top = false, bottom = false;

    void fields(Fields& f) override {
        f("left", left);
        f("right", right);
        f("top", top);
        f("bottom", bottom);
    }
    void onCreate() override;
    void onFrame(float) override { stretch(); }
    // Sets the rect for the current screen and the node's current place.
    void stretch();

private:
    Vec2 baseMin_, baseMax_;  // the template's rect, local space
    bool haveBase_ = false;
};

}  // namespace eng
