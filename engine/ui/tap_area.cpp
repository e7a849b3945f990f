// Tap areas: the drawn rect, the image's tap size and the minimum finger size.
#include "engine/ui/tap_area.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

// Grows the rect around its centre to at least `size` on each axis.
void growTo(LocalRect& rect, Vec2 size) {
    Vec2 centre = (rect.min + rect.max) * 0.5f;
    // Each axis takes the larger extent, so the rect never shrinks: 80 by 20 grown to 50 by 50
    // becomes 80 by 50.
    Vec2 half{std::max(rect.max.x - rect.min.x, size.x) * 0.5f, std::max(rect.max.y - rect.min.y, size.y) * 0.5f};
    rect = {centre - half, centre + half};
}

}  // namespace

bool isTapTarget(const Node& node) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
        const Component* c = node.component(i);
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const TapHandler*>(c) || dynamic_cast<const PointerDownHandler*>(c)) return true;
    }
    return false;
}

bool drawnTapRect(const Node& node, LocalRect& out) {
    const RectSize* rect = node.getComponent<RectSize>();
    if (!rect) return false;
    out = {rect->min(), rect->max()};
    if (const TapArea* area = node.getComponent<TapArea>()) growTo(out, area->size);
    return true;
}

bool tapRect(const Node& node, const Camera& camera, LocalRect& out) {
    if (!drawnTapRect(node, out)) return false;
    const Affine& m = node.worldMatrix();
    // The lengths of the transformed local axes give the scale on each axis whatever the rotation
    // or mirroring.
    float scaleX = Vec2{m.a, m.b}.length(), scaleY = Vec2{m.c, m.d}.length();
    // Rules out the divisions by zero below, and a matrix without an inverse for callers that map
    // points back.
    if (scaleX == 0 || scaleY == 0 || m.determinant() == 0) return false;
    float least = kMinTapFraction * camera.viewWidth();  // world units
    Vec2 worldSize{(out.max.x - out.min.x) * scaleX, (out.max.y - out.min.y) * scaleY};
    if (worldSize.x >= least && worldSize.y >= least) return true;
    // The minimum is in world units and the rect in local ones, hence the division. With a view
    // 1000 wide, least is 50; at scale 0.5 a rect 60 wide covers only 30, so it grows to 50 / 0.5
    // = 100.
    if (isTapTarget(node)) growTo(out, {least / scaleX, least / scaleY});
    return true;
}

bool tapAreaOnScreen(const Node& node, const Camera& camera, ScreenRect& out) {
    LocalRect rect;
    if (!tapRect(node, camera, rect)) return false;
    const Affine& m = node.worldMatrix();
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    // Starts inside out, so the first corner sets both ends. All four corners are needed because
    // under rotation any of them can be the outermost.
    out = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vec2 corner : corners) {
        ScreenPoint s = camera.worldToScreen(m.apply(corner));
        out.min = {std::min(out.min.x, s.x), std::min(out.min.y, s.y)};
        out.max = {std::max(out.max.x, s.x), std::max(out.max.y, s.y)};
    }
    return true;
}

}  // namespace eng
