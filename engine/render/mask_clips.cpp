// Mask bounding boxes in screen pixels, nested masks intersected.
#include "engine/render/mask_clips.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/draw_order.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

// The nearest pixel edge, kept within a range far outside any screen.
int toPixel(float coordinate) {
    constexpr float kFar = 1e6f;
    return static_cast<int>(std::lround(std::isnan(coordinate) ? 0.0f : std::clamp(coordinate, -kFar, kFar)));
}

// The pixel-aligned box around the mask node's rect, in SDL's y-down pixels.
SDL_Rect boundingBox(const Node& mask, const Camera& camera) {
    const RectSize* rect = mask.getComponent<RectSize>();
    if (!rect) return {0, 0, 0, 0};
    Vec2 lo = rect->min(), hi = rect->max();
    const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (Vec2 corner : corners) {
        ScreenPoint s = camera.worldToScreen(mask.worldMatrix().apply(corner));
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        bottom = std::min(bottom, s.y);
        top = std::max(top, s.y);
    }
    // Pixel centres inside the box are kept, as triangles are filled.
    int x0 = toPixel(left), x1 = toPixel(right);
    int height = camera.screenHeight();
    int y0 = height - toPixel(top), y1 = height - toPixel(bottom);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

void maskClipRects(const DrawList& list, const Camera& camera, std::vector<SDL_Rect>& out) {
    out.clear();
    // Every mask comes after the masks around it, so the outer rect is ready.
    for (const ClipMask& mask : list.masks()) {
        SDL_Rect box = boundingBox(*mask.node, camera);
        if (mask.outer >= 0) {
            SDL_Rect clipped;
            box = SDL_IntersectRect(&box, &out[mask.outer], &clipped) ? clipped : SDL_Rect{0, 0, 0, 0};
        }
        out.push_back(box);
    }
}

}  // namespace eng
