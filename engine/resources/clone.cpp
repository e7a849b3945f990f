// Copies of live subtrees, in the same three passes as templates: nodes and
// components, then fields with references remapped, then creation steps.
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_copy.h"
#include "engine/resources/template.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// One node of the original, with the index of its parent's item.
struct Item {
    const Node* original;
    // An index into the same list, or kNoParent for the top node. A parent comes before its
    // children, so its copy exists by the time clone() needs it.
    size_t parent;
};
constexpr size_t kNoParent = SIZE_MAX;

// The subtree in depth-first order, taken before anything is added to it.
void collect(const Node& node, size_t parent, std::vector<Item>& out) {
    // Taken before the push, so it is this node's own index, which its children record. A with
    // children B and C, and D under B, gives A, B, D, C with parents none, 0, 1, 0.
    size_t self = out.size();
    out.push_back({&node, parent});
    for (size_t i = 0; i < node.childCount(); ++i) collect(*node.child(i), self, out);
}

// Copies the node's own state only. The transform is the local one, so under a different parent
// the copy keeps its offset rather than its world position.
Node* copyNode(const Node& original, Node* parent) {
    Node* copy = original.world().createNode(original.name(), parent);
    copy->setTag(original.tag());
    copy->setLocalPosition(original.localPosition());
    copy->setLocalRotation(original.localRotation());
    copy->setLocalScale(original.localScale());
    copy->setActive(original.activeSelf());
    return copy;
}

}  // namespace

Node* clone(const Node& original, Node* parent) {
    if (!original.alive()) {
        log::warning("clone: the node \"" + original.name() + "\" is destroyed; nothing copied");
        return nullptr;
    }
    if (parent && !parent->alive()) {
        log::warning("clone: the parent \"" + parent->name() + "\" is destroyed; nothing copied");
        return nullptr;
    }
    std::vector<Item> items;
    collect(original, kNoParent, items);

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> componentPairs;
    std::vector<Node*> made;
    for (const Item& item : items) {
        // `made` runs parallel to `items`, so an item's parent index also finds the copied parent.
        Node* copy = copyNode(*item.original, item.parent == kNoParent ? parent : made[item.parent]);
        made.push_back(copy);
        copies[item.original] = copy;
        for (size_t i = 0; i < item.original->componentCount(); ++i) {
            Component* from = item.original->component(i);
            if (!from->alive()) continue;
            auto fresh = ComponentRegistry::instance().create(from->typeName());
            if (!fresh) {
                log::warning("clone: " + item.original->path() + " has a component of unregistered type \"" +
                             std::string(from->typeName()) + "\"; not copied");
                continue;
            }
            // Creation is held back until the fields are filled in; runCreateSteps() below does it
            // for the whole copy.
            Component* to = copy->attach(std::move(fresh), /*runCreate=*/false);
            to->setEnabled(from->enabled());
            copies[from] = to;
            componentPairs.emplace_back(from, to);
        }
    }
    Node* root = made.front();
    // Only the top node is renamed: \"Hind\" becomes \"Hind(Clone)\", while its descendants keep
    // their names.
    root->setName(original.name() + "(Clone)");

    // A reference into the subtree moves to the matching copy; one that points outside it keeps
    // its target, so both share that object.
    auto remap = [&copies](Object* target) -> Object* {
        auto it = copies.find(target);
        return it == copies.end() ? target : it->second;
    };
    // This waits until every copy exists, since a field may refer to a node or component further
    // down the list.
    for (auto [from, to] : componentPairs) copyFields(*from, *to, remap);

    runCreateSteps(*root);
    // The root is checked again because creation steps can run component code that destroys it.
    return root->alive() ? root : nullptr;
}

}  // namespace eng
