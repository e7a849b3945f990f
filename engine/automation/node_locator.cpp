// Node look-up by path or name, and its screen position.
#include "engine/automation/node_locator.h"

#include "engine/scene/world.h"
#include "engine/scene/rect_size.h"

namespace eng {

Node* locateNode(World& world, std::string_view pathOrName) {
    Node* node = world.findByPath(pathOrName);
    if (node && node->activeInHierarchy()) return node;
    return world.findByName(pathOrName);
}

ScreenPoint screenPositionOf(World& world, const Node& node) {
    Vec2 local{0, 0};
    if (auto* rect = node.getComponent<RectSize>()) local = (rect->min() + rect->max()) * 0.5f;
    return world.camera().worldToScreen(node.worldMatrix().apply(local));
}

}  // namespace eng
