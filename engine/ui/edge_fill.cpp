// Background bands stretched to the screen's edges.
#include "engine/ui/edge_fill.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

constexpr float kPastTheEdge = 0.2f;  // world units beyond the screen, so no seam shows

}  // namespace

void EdgeFill::onCreate() {
    // The authored edges are captured once, before stretch() overwrites size and pivot, so each
    // later stretch starts from them and the band can shrink again.
    if (const RectSize* rect = node().getComponent<RectSize>()) {
        baseMin_ = rect->min();
        baseMax_ = rect->max();
        haveBase_ = true;
    }
    stretch();
}

void EdgeFill::stretch() {
    RectSize* rect = node().getComponent<RectSize>();
    const Affine& m = node().worldMatrix();
    if (!rect || !haveBase_ || m.determinant() == 0) return;
    const Camera& camera = world().camera();
    // The screen box is centred on the world origin.
    Vec2 half{camera.viewWidth() * 0.5f + kPastTheEdge, camera.viewHeight() * 0.5f + kPastTheEdge};
    Affine toLocal = m.inverse();
    Vec2 a = toLocal.apply({-half.x, -half.y}), b = toLocal.apply({half.x, half.y});
    // A negative scale swaps the corners, so they are sorted again per axis.
    Vec2 screenMin{std::min(a.x, b.x), std::min(a.y, b.y)}, screenMax{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 lo = baseMin_, hi = baseMax_;
    // A chosen side only moves outward; one already past the screen stays.
    if (left) lo.x = std::min(lo.x, screenMin.x);
    if (right) hi.x = std::max(hi.x, screenMax.x);
    if (bottom) lo.y = std::min(lo.y, screenMin.y);
    if (top) hi.y = std::max(hi.y, screenMax.y);
    Vec2 size = hi - lo;
    if (size.x <= 0 || size.y <= 0) return;
    rect->size = size;
    // Puts the local origin back at the same spot: lo.x -700 and hi.x 500 give size 1200, pivot
    // about 0.583.
    rect->pivot = {-lo.x / size.x, -lo.y / size.y};
}

}  // namespace eng
