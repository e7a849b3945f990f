// The row layout.
#include "engine/ui/horizontal_layout.h"

#include "engine/scene/node.h"

namespace eng {

void HorizontalLayout::arrange() {
    int slot = 0;
    for (size_t i = 0; i < node().childCount(); ++i) {
        Node* child = node().child(i);
        if (!child->alive() || !child->activeSelf()) continue;
        Vec3 p = child->localPosition();
        // The slot advances only for live, active children, so a hidden one leaves no gap: with
        // spacing 100, hiding the second of three puts the third at start + 100.
        float x = start + static_cast<float>(slot++) * spacing;
        if (p.x != x) child->setLocalPosition({x, p.y, p.z});
    }
}

}  // namespace eng
