// UI ray cast: walks the draw list from the top and hit-tests each UI element
// in its own local space.
#include "engine/ui/raycast.h"

#include "engine/scene/world.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// What a node offers the ray cast: whether it takes taps, and whether masks clip those taps.
struct TapSurface {
    bool takesTaps = false;
    bool clippedByMasks = true;
};

TapSurface tapSurface(const Node& node) {
    TapSurface surface;
    bool unmaskedImage = false;
    for (size_t i = 0; i < node.componentCount(); ++i) {
        const Component* c = node.component(i);
        if (!c->alive() || !c->enabled()) continue;
        if (const auto* image = detail::asComponent<Image>(c); image && image->takesTaps) {
            surface.takesTaps = true;
            unmaskedImage = unmaskedImage || !image->maskable;
        } else if (const auto* text = detail::asComponent<Text>(c); text && text->takesTaps) {
            surface.takesTaps = true;
        }
    }
    surface.clippedByMasks = !unmaskedImage;
    return surface;
}

// True when `worldPoint` lies in the node's rect, measured in its local space.
bool insideRect(const Node& node, Vec2 worldPoint) {
    const RectSize* rect = node.getComponent<RectSize>();
    if (!rect) return false;
    const Affine& m = node.worldMatrix();
    if (m.determinant() == 0) return false;  // collapsed to a line or a point: covers nothing
    return rect->contains(m.inverse().apply(worldPoint));
}

// True when some enabled fade group on the node or above lets taps through.
bool passesInputThrough(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (size_t i = 0; i < n->componentCount(); ++i) {
            const auto* group = detail::asComponent<FadeGroup>(n->component(i));
            if (group && group->alive() && group->enabled() && !group->blocksInput) return true;
        }
    return false;
}

bool insideMasks(const DrawList& list, int clip, Vec2 worldPoint) {
    for (; clip >= 0; clip = list.masks()[clip].outer)
        if (!insideRect(*list.masks()[clip].node, worldPoint)) return false;
    return true;
}

// True when `worldPoint` lies in the node's tap area (its rect, grown for tap targets).
bool insideTapArea(const Node& node, const Camera& camera, Vec2 worldPoint) {
    if (insideRect(node, worldPoint)) return true;
    LocalRect area;
    return tapRect(node, camera, area) && area.contains(node.worldMatrix().inverse().apply(worldPoint));
}

bool takesTapAt(const DrawList& list, const DrawEntry& entry, const Camera& camera, Vec2 worldPoint) {
    // The area first: it rules out most elements with a few component look-ups.
    if (!insideTapArea(*entry.node, camera, worldPoint)) return false;
    TapSurface surface = tapSurface(*entry.node);
    if (!surface.takesTaps) return false;
    if (surface.clippedByMasks && !insideMasks(list, entry.clip, worldPoint)) return false;
    return !passesInputThrough(*entry.node);
}

}  // namespace

bool takesTaps(const Node& node) { return tapSurface(node).takesTaps && !passesInputThrough(node); }

std::vector<Node*> raycastUI(World& world, ScreenPoint screen) {
    DrawList list;
    std::vector<Node*> out;
    raycastUI(world, screen, list, out);
    return out;
}

void raycastUI(World& world, ScreenPoint screen, DrawList& list, std::vector<Node*>& out) {
    out.clear();
    list.build(world);
    Vec2 worldPoint = world.camera().screenToWorld(screen);
    const auto& entries = list.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (takesTapAt(list, *it, world.camera(), worldPoint)) out.push_back(it->node);
}

}  // namespace eng
