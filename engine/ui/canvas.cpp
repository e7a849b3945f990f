// Canvas layout from the camera's screen shape.
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/scene/rect_size.h"

namespace eng {

void Canvas::relayout() {
    Node& n = node();
    Vec3 scale{Camera::kCanvasScale, Camera::kCanvasScale, 1};
    if (n.localScale() != scale) n.setLocalScale(scale);
    RectSize* rect = n.getComponent<RectSize>();
    if (!rect) rect = n.addComponent<RectSize>();
    rect->size = world().camera().canvasSize();
}

}  // namespace eng
