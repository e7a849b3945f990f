// Draw order: hierarchy order, drawing-layer groups, skipped subtrees and clip chains.
#include "engine/ui/draw_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/drawing_layer.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_scene.h"

namespace eng::test {
namespace {

// Builds small node trees under the scene's canvas, turns them into a DrawList and compares the
// result by node name. Entries come out in drawing order, and each refers to its innermost mask by
// index, from which the outer masks can be followed. Node names within a test must differ, because
// both helpers that read the list identify nodes by name alone.
class DrawOrderTest : public UiScene {
protected:
    // Kept across builds in one test, so a second build must replace the old entries and not add
    // to them.
    DrawList list;

    // A null parent means the canvas, not the root of the world.
    Node* node(const std::string& name, Node* parent) { return world.createNode(name, parent ? parent : canvas); }

    DrawingLayer* layer(Node* n, int order, bool override = true) {
        auto* l = n->addComponent<DrawingLayer>();
        l->sortingOrder = order;
        l->overrideSorting = override;
        return l;
    }

    // The RectSize matters: a Mask on a node without one clips nothing.
    Node* maskNode(const std::string& name, Node* parent) {
        Node* n = node(name, parent);
        n->addComponent<RectSize>();
        n->addComponent<Mask>();
        return n;
    }

    std::vector<std::string> drawn() {
        list.build(world);
        std::vector<std::string> names;
        for (const DrawEntry& e : list.entries()) names.push_back(e.node->name());
        return names;
    }

    // Names of the masks around `name`, innermost first.
    std::vector<std::string> clipChain(const std::string& name) {
        // Reads the list as last built, so build it first. A negative index ends the chain.
        std::vector<std::string> chain;
        for (const DrawEntry& e : list.entries()) {
            if (e.node->name() != name) continue;
            for (int m = e.clip; m >= 0; m = list.masks()[m].outer) chain.push_back(list.masks()[m].node->name());
        }
        return chain;
    }
};

TEST_F(DrawOrderTest, HierarchyOrderWithGroupsSortedByOrder) {
    Node* persistent = world.createNode("P");  // made first, still drawn after the scene
    world.markPersistent(persistent);
    Node* a = node("A", nullptr);
    layer(node("A1", a), 9, false);  // a layer without override follows its parent
    Node* a2 = node("A2", a);
    layer(a2, 2);
    node("A2a", a2);
    layer(node("A2b", a2), 1);  // nested group, below its parent group
    Node* b = node("B", nullptr);
    node("B1", b);
    layer(b, 5);
    b->setActive(false);  // inactive subtree: left out, with its group
    layer(node("C", nullptr), 2);  // same order as A2, later in the hierarchy
    layer(node("D", nullptr), -1);
    layer(node("E", nullptr), 5)->setEnabled(false);

    // Orders sort across the whole list, not within the parent group: D at -1, the base group at
    // 0, A2b at 1, then A2 and C at 2 in hierarchy order. E's layer is disabled, so E stays in the
    // base group.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"D", "Canvas", "A", "A1", "E", "P", "A2b", "A2", "A2a", "C"}));
}

TEST_F(DrawOrderTest, RebuildFollowsTheHierarchyAsItIsNow) {
    Node* a = node("A", nullptr);
    node("B", nullptr);
    Node* c = node("C", nullptr);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Canvas", "A", "B", "C"}));

    c->setSiblingIndex(0);
    // No frame runs before the next build, so a node just destroyed must be left out at once.
    a->destroy();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Canvas", "C", "B"}));
}

TEST_F(DrawOrderTest, MasksClipDescendantsAcrossGroups) {
    Node* outer = maskNode("Outer", nullptr);
    Node* inner = maskNode("Inner", node("Between", outer));
    node("Deep", inner);
    // The layer moves this node to another drawing group, yet its masks still come from its
    // ancestors.
    layer(node("Raised", inner), 3);
    Node* noRect = node("NoRect", nullptr);
    noRect->addComponent<Mask>();
    node("UnderNoRect", noRect);
    Node* off = maskNode("Off", nullptr);
    off->getComponent<Mask>()->setEnabled(false);
    node("UnderOff", off);
    list.build(world);

    EXPECT_EQ(clipChain("Outer"), std::vector<std::string>{});  // a mask does not clip itself
    EXPECT_EQ(clipChain("Between"), std::vector<std::string>{"Outer"});
    EXPECT_EQ(clipChain("Inner"), std::vector<std::string>{"Outer"});
    EXPECT_EQ(clipChain("Deep"), (std::vector<std::string>{"Inner", "Outer"}));
    EXPECT_EQ(clipChain("Raised"), (std::vector<std::string>{"Inner", "Outer"}));
    EXPECT_EQ(clipChain("UnderNoRect"), std::vector<std::string>{});
    EXPECT_EQ(clipChain("UnderOff"), std::vector<std::string>{});
}

}  // namespace
}  // namespace eng::test
