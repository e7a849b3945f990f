// Screen-edge placement of canvas children.
#include "engine/ui/screen_anchor.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eng {

void ScreenAnchor::place() {
    Vec2 half = world().camera().canvasSize() * 0.5f;
    Vec3 p = node().localPosition();
    // On a 1920 by 1080 canvas, anchor (-1, 1) with offset (50, -40) gives (-910, 500). Depth is
    // kept.
    node().setLocalPosition({anchor.x * half.x + offset.x, anchor.y * half.y + offset.y, p.z});
}

}  // namespace eng
