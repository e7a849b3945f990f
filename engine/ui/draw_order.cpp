// Draw order: one depth-first pass records every active node with its group
// and mask, then a counting pass places the groups by sorting order.
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/mask.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

// What a node's components say about its place in the draw order, in one
// pass over the components (the layer and mask types are final, so each
// check is a name compare rather than a dynamic_cast).
struct NodeRole {
    const DrawingLayer* sortingOverride = nullptr;  // an enabled layer that overrides sorting
    bool clipsChildren = false;                     // an enabled mask (it needs a RectSize too)
};

NodeRole roleOf(const Node& node) {
    NodeRole role;
    bool mask = false;
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.component(i);
        if (!c->alive() || !c->enabled()) continue;
        if (const auto* layer = detail::asComponent<DrawingLayer>(c)) {
            if (layer->overrideSorting && !role.sortingOverride) role.sortingOverride = layer;
        } else if (detail::asComponent<Mask>(c)) {
            mask = true;
        }
    }
    role.clipsChildren = mask && node.getComponent<RectSize>();
    return role;
}

}  // namespace

void DrawList::build(World& world) {
    entries_.clear();
    masks_.clear();
    visited_.clear();
    visitedGroup_.clear();
    groups_.clear();
    startGroup(0);
    for (Node* root : {&world.sceneRoot(), &world.persistentRoot()})
        for (size_t i = 0; i < root->childCount(); ++i) visit(*root->child(i), 0, -1, false);
    placeByGroup();
}

void DrawList::visit(Node& node, int group, int clip, bool ambient) {
    if (!node.alive() || !node.activeInHierarchy()) return;
    ambient = ambient || node.ambientMotion();
    NodeRole role = roleOf(node);
    if (role.sortingOverride) group = startGroup(role.sortingOverride->sortingOrder);
    visited_.push_back({&node, clip, ambient});
    visitedGroup_.push_back(group);
    if (role.clipsChildren) {
        masks_.push_back({&node, clip});
        clip = static_cast<int>(masks_.size()) - 1;
    }
    for (size_t i = 0; i < node.childCount(); ++i) visit(*node.child(i), group, clip, ambient);
}

int DrawList::startGroup(int order) {
    groups_.push_back({order, 0});
    return static_cast<int>(groups_.size()) - 1;
}

void DrawList::placeByGroup() {
    // Groups were started in hierarchy order, so their index breaks ties.
    groupRank_.resize(groups_.size());
    for (size_t i = 0; i < groupRank_.size(); ++i) groupRank_[i] = static_cast<int>(i);
    std::sort(groupRank_.begin(), groupRank_.end(), [this](int a, int b) {
        return groups_[a].order != groups_[b].order ? groups_[a].order < groups_[b].order : a < b;
    });

    // Each group's first slot is the sum of the sizes of the groups below it.
    for (int g : visitedGroup_) ++groups_[g].cursor;
    int next = 0;
    for (int g : groupRank_) {
        int size = groups_[g].cursor;
        groups_[g].cursor = next;
        next += size;
    }

    entries_.resize(visited_.size());
    for (size_t i = 0; i < visited_.size(); ++i) entries_[groups_[visitedGroup_[i]].cursor++] = visited_[i];
}

}  // namespace eng
