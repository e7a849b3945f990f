// UI ray cast: topmost-first order, what blocks a hit, masks and transformed elements.
#include "engine/ui/raycast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/drawing_layer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"

namespace eng::test {
namespace {

using Names = std::vector<std::string>;

// Places elements around the middle of the canvas and compares the names hit at a point, topmost
// first. That is the reverse of drawing order, so changes to layers, hierarchy or masks show up
// directly in the expected lists.
class RaycastTest : public UiScene {
protected:
    // Gives the node a drawing layer of its own, which also carries the descendants that have no
    // overriding layer.
    void override(Node* n, int order) {
        auto* l = n->addComponent<DrawingLayer>();
        l->sortingOrder = order;
        l->overrideSorting = true;
    }
};

TEST_F(RaycastTest, ListsEveryElementUnderThePointTopmostFirst) {
    Node* panel = element("Panel", nullptr, {}, {400, 400});
    element("Back", panel);
    element("Front", panel);
    element("Aside", panel, {150, 0});
    Node* overlay = element("Overlay", world.createNode("Top"), {}, {1000, 1000});
    world.markPersistent(overlay);  // persistent nodes draw above the scene

    EXPECT_EQ(namesAt(screenAt({0, 0})), (Names{"Overlay", "Front", "Back", "Panel"}));
    // The panel reaches 200 units from its centre, so a point at 150 is on it, as well as on
    // Aside.
    EXPECT_EQ(namesAt(screenAt({150, 0})), (Names{"Overlay", "Aside", "Panel"}));
    overlay->destroy();
    // At 300 the point is beyond the panel, and the overlay that covered it has just been
    // destroyed, so the list is empty.
    EXPECT_EQ(namesAt(screenAt({300, 0})), Names{});
}

TEST_F(RaycastTest, DrawingLayerOverrideDecidesWhichIsOnTop) {
    struct Case {
        const char* name;
        int backOrder, frontOrder;  // 0 means no override
        Names expected;
    };
    // Without an override both children share the panel's group, where Front is drawn last and so
    // comes first. With Back at -1 it is drawn before its own parent and drops below Panel.
    const Case cases[] = {
        {"earlier sibling raised", 1, 0, {"Back", "Front", "Panel"}},
        {"equal orders keep hierarchy", 1, 1, {"Front", "Back", "Panel"}},
        {"lowered below its parent", -1, 0, {"Front", "Panel", "Back"}},
        {"higher order wins", 3, 2, {"Back", "Front", "Panel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* panel = element("Panel", nullptr, {}, {400, 400});
        Node* back = element("Back", panel);
        Node* front = element("Front", panel);
        // Zero adds no layer at all, which differs from a layer with order 0.
        if (c.backOrder) override(back, c.backOrder);
        if (c.frontOrder) override(front, c.frontOrder);
        EXPECT_EQ(namesAt(screenAt({0, 0})), c.expected);
        // The names are reused by the next case, so leftovers would show up in its list.
        panel->destroy();
    }
}

TEST_F(RaycastTest, ElementsThatDoNotTakeTheHit) {
    struct Case {
        const char* name;
        std::function<void(Node* element, Node* parent)> change;
        bool hit;
    };
    // Each change starts from an element that would be hit and alters one condition, either on the
    // element or on the parent above it. The first row changes nothing and proves that the setup
    // itself gives a hit.
    const Case cases[] = {
        {"plain image", [](Node*, Node*) {}, true},
        {"inactive node", [](Node* e, Node*) { e->setActive(false); }, false},
        {"inactive parent", [](Node*, Node* p) { p->setActive(false); }, false},
        {"destroyed node", [](Node* e, Node*) { e->destroy(); }, false},
        {"image disabled", [](Node* e, Node*) { e->getComponent<Image>()->setEnabled(false); }, false},
        {"image not taking taps", [](Node* e, Node*) { e->getComponent<Image>()->takesTaps = false; }, false},
        {"no rect size", [](Node* e, Node*) { e->getComponent<RectSize>()->destroy(); }, false},
        {"scaled to nothing", [](Node* e, Node*) { e->setLocalScale({0, 0, 1}); }, false},
        {"text taking taps, no image",
         [](Node* e, Node*) {
             // The image goes first, as it would take the hit by itself and hide what the text
             // does.
             e->getComponent<Image>()->destroy();
             e->addComponent<Text>()->takesTaps = true;
         },
         true},
        {"text not taking taps, no image",
         [](Node* e, Node*) {
             e->getComponent<Image>()->destroy();
             // Here takesTaps is left as it is, so the row also pins the default: a new text takes
             // no hits.
             e->addComponent<Text>();
         },
         false},
        {"fade group above lets taps through",
         [](Node*, Node* p) { p->addComponent<FadeGroup>()->blocksInput = false; }, false},
        {"fade group on the element lets taps through",
         [](Node* e, Node*) { e->addComponent<FadeGroup>()->blocksInput = false; }, false},
        {"fade group letting taps through, disabled",
         [](Node*, Node* p) {
             auto* g = p->addComponent<FadeGroup>();
             g->blocksInput = false;
             // A disabled group counts as absent, so its blocksInput value no longer matters.
             g->setEnabled(false);
         },
         true},
        {"fade group not interactable still blocks",
         [](Node*, Node* p) { p->addComponent<FadeGroup>()->interactable = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = world.createNode("Parent", canvas);
        Node* e = element("Element", parent);
        // The change may destroy the element, so only the parent is used afterwards.
        c.change(e, parent);
        EXPECT_EQ(namesAt(screenAt({0, 0})), c.hit ? Names{"Element"} : Names{});
        parent->destroy();
    }
}

TEST_F(RaycastTest, HitTestHonoursRotationScaleAndPivot) {
    struct Case {
        const char* name;
        float rotation;
        Vec2 scale;
        Vec2 pivot;
        Vec2 point;  // canvas layout units; the element sits at the origin, 200 x 40
        bool hit;
    };
    // Unturned and centred, the bar covers 100 units each way along x and 20 along y. Turned by 45
    // degrees, {60, 60} lies about 85 along its length and is inside, while {60, -60} lies about
    // 85 across it and is outside. With the pivot at the left edge it spans 0 to 200, and
    // mirroring turns that into -200 to 0.
    const Case cases[] = {
        {"plain, inside", 0, {1, 1}, {0.5f, 0.5f}, {90, 0}, true},
        {"plain, above", 0, {1, 1}, {0.5f, 0.5f}, {0, 30}, false},
        {"rotated, along the new long side", 90, {1, 1}, {0.5f, 0.5f}, {0, 90}, true},
        {"rotated, where the long side was", 90, {1, 1}, {0.5f, 0.5f}, {90, 0}, false},
        {"rotated 45, on the diagonal", 45, {1, 1}, {0.5f, 0.5f}, {60, 60}, true},
        {"rotated 45, off the diagonal", 45, {1, 1}, {0.5f, 0.5f}, {60, -60}, false},
        {"scaled up", 0, {2, 2}, {0.5f, 0.5f}, {190, 30}, true},
        {"scaled down", 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, false},
        {"pivot at the left edge", 0, {1, 1}, {0, 0.5f}, {150, 0}, true},
        {"pivot at the left edge, left of it", 0, {1, 1}, {0, 0.5f}, {-10, 0}, false},
        {"mirrored, pivot at the left edge", 0, {-1, 1}, {0, 0.5f}, {-150, 0}, true},
        {"mirrored, the unmirrored side", 0, {-1, 1}, {0, 0.5f}, {150, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* e = element("Bar", nullptr, {}, {200, 40});
        e->setLocalRotationZ(c.rotation);
        // The sign of the scale matters: -1 flips the bar about its pivot, and the hit test has to
        // follow it to the other side.
        e->setLocalScale({c.scale.x, c.scale.y, 1});
        e->getComponent<RectSize>()->pivot = c.pivot;
        EXPECT_EQ(namesAt(screenAt(c.point)), c.hit ? Names{"Bar"} : Names{});
        e->destroy();
    }
}

TEST_F(RaycastTest, MasksClipTheHitsOfTheirDescendants) {
    Node* outer = element("Outer", nullptr, {}, {300, 300});
    outer->addComponent<Mask>();
    Node* inner = element("Inner", outer, {}, {100, 100});
    inner->addComponent<Mask>();
    inner->setLocalRotationZ(45);  // masks clip in their own space too
    // A child of both masks and far larger than either, so a miss on it can come only from
    // clipping. Raised has the same size but sits under Outer alone.
    Node* wide = element("Wide", inner, {}, {1000, 1000});
    Node* raised = element("Raised", outer, {}, {1000, 1000});
    auto* layer = raised->addComponent<DrawingLayer>();
    layer->overrideSorting = true;
    layer->sortingOrder = 1;

    // Raised is listed first because of its layer order, yet it is still clipped by Outer.
    EXPECT_EQ(namesAt(screenAt({0, 0})), (Names{"Raised", "Wide", "Inner", "Outer"}));
    // The turned mask is a diamond: it reaches out to 70 on the axes but cuts the square's corners.
    EXPECT_EQ(namesAt(screenAt({0, 65})), (Names{"Raised", "Wide", "Inner", "Outer"}));
    // This point is about 64 from the centre along the diagonal, past the turned mask's side at
    // 50, so Inner and Wide both drop out. Outer reaches 150 and still lets Raised through.
    EXPECT_EQ(namesAt(screenAt({45, 45})), (Names{"Raised", "Outer"}));
    // 200 is beyond Outer's edge at 150, which clips everything below it.
    EXPECT_EQ(namesAt(screenAt({200, 0})), Names{});

    wide->getComponent<Image>()->maskable = false;  // drawn outside its masks, so hit there
    // Raised covers the point too but remains maskable, so Outer still clips it.
    EXPECT_EQ(namesAt(screenAt({200, 0})), Names{"Wide"});
    inner->getComponent<Mask>()->setEnabled(false);
    outer->getComponent<Mask>()->setEnabled(false);
    // With both masks off, the large elements are hit at their full size. Inner and Outer are
    // missing because their own rectangles end before 200.
    EXPECT_EQ(namesAt(screenAt({200, 0})), (Names{"Raised", "Wide"}));
}

}  // namespace
}  // namespace eng::test
