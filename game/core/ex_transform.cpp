// The child-index helper.
#include "game/core/ex_transform.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace game {

// Finds the child by address, not by name, so siblings with equal names are told apart; the scan
// is linear in the number of children.
int EXTransform::GetTheIndexOfTheParent(const eng::Node& node) {
    const eng::Node* parent = node.parent();
    if (!parent) {
        eng::log::warning("EXTransform: \"" + node.name() + "\" has no parent, so it has no index among children");
        return -1;
    }
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->child(i) == &node) return static_cast<int>(i);
    return -1;
}

}  // namespace game
