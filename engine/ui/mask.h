// Clips the node's children to its rect size. The mask's own image is drawn
// only when showMaskImage is set. Taps outside the mask miss its children.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class Mask final : public Component {
    ENG_COMPONENT(Mask)
public:
    bool showMaskImage = true;

    void fields(Fields& f) override { f("showMaskImage", showMaskImage); }
};

}  // namespace eng
