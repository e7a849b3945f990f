// The order in which the world's nodes are drawn, back to front, with the
// masks that clip each one. The renderer draws from it and the UI ray cast
// reads it backwards, so what is drawn on top is also what takes the tap.
//
// Order:
//   - scene nodes, then persistent nodes, depth first in hierarchy order:
//     a parent before its children, later siblings above earlier ones;
//   - a node with an enabled DrawingLayer whose overrideSorting is set starts
//     a group: it and its subtree (minus nested groups) draw at its
//     sortingOrder across the whole scene. Everything else is in group 0.
//     Higher orders draw on top; equal orders keep hierarchy order;
//   - inactive subtrees and destroyed nodes are left out.
//
// Clipping follows the hierarchy, whatever the groups: an enabled Mask with a
// RectSize clips every descendant of its node (not the node itself). A mask
// without a RectSize clips nothing.
#pragma once

#include <vector>

namespace eng {

class Node;
class World;

// One active node in draw order and the innermost mask around it.
struct DrawEntry {
    Node* node = nullptr;
    int clip = -1;  // index into DrawList::masks(), or -1 when nothing clips the node
    bool ambient = false;  // the node or an ancestor moves only on its own (Node::ambientMotion)
};

// A mask node that clips its descendants, and the next mask out from it.
struct ClipMask {
    Node* node = nullptr;
    int outer = -1;  // index into DrawList::masks(), or -1 for the outermost
};

// The world's nodes in draw order. Rebuild it before each use: it holds raw
// pointers that are only good until the hierarchy changes. Its storage is
// kept between builds, so a warm list builds without allocating.
class DrawList {
public:
    // Lists every active node of `world`, back to front.
    void build(World& world);
    const std::vector<DrawEntry>& entries() const { return entries_; }
    const std::vector<ClipMask>& masks() const { return masks_; }

private:
    struct Group {
        int order = 0;   // sortingOrder of the group
        int cursor = 0;  // next free slot of the group in entries_ while placing
    };
    void visit(Node& node, int group, int clip, bool ambient);
    int startGroup(int order);
    void placeByGroup();

    std::vector<DrawEntry> entries_;
    std::vector<ClipMask> masks_;
    // Scratch, kept for reuse: nodes in hierarchy order with their group.
    std::vector<DrawEntry> visited_;
    std::vector<int> visitedGroup_;
    std::vector<Group> groups_;
    std::vector<int> groupRank_;
};

}  // namespace eng
