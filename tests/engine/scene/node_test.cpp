// Hierarchy, transforms, look-ups and handles.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace eng {
namespace {

// Builds small node trees in a World and checks what reading them back gives: paths and sibling
// order, transforms composed through parents, reparenting, look-ups by name, tag and component
// type, and handles to destroyed nodes. The two component types exist to be told apart by type,
// and Marker's value shows which instance a look-up returned. The shared canvas is scaled by 0.01,
// so world positions expected below it are layout values divided by 100.
struct Marker : Component {
    ENG_COMPONENT(Marker)
    int value = 0;
};
struct OtherMarker : Component {
    ENG_COMPONENT(OtherMarker)
};

// The default tolerance is in world units; under the canvas scale it equals 0.01 layout units.
void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class NodeTest : public ::testing::Test {
protected:
    // Must stay above canvas, whose initialiser already creates a node in it.
    World world;
    Node* canvas = world.createNode("Canvas");
    void SetUp() override { canvas->setLocalScale({0.01f, 0.01f, 1}); }
};

TEST_F(NodeTest, PathsNamesAndSiblingIndices) {
    Node* mask = world.createNode("menMask", canvas);
    Node* left = world.createNode("leftDoor", mask);
    Node* right = world.createNode("rightDoor", mask);
    Node* third = world.createNode("third", mask);
    EXPECT_EQ(canvas->find("menMask/rightDoor"), right);
    EXPECT_EQ(world.findByPath("Canvas/menMask/leftDoor"), left);
    EXPECT_EQ(canvas->find("menMask/nothing"), nullptr);
    EXPECT_EQ(right->path(), "Canvas/menMask/rightDoor");
    EXPECT_EQ(third->siblingIndex(), 2);
    EXPECT_EQ(canvas->parent(), nullptr);

    // Moving third to the front gives third, left, right; sending left to the end then gives
    // third, right, left.
    third->setSiblingIndex(0);
    EXPECT_EQ(mask->child(0), third);
    EXPECT_EQ(left->siblingIndex(), 1);
    left->setAsLastSibling();
    EXPECT_EQ(mask->child(2), left);
}

TEST_F(NodeTest, WorldTransformComposesRotationScaleAndMirroring) {
    Node* holder = world.createNode("holder", canvas);
    holder->setLocalPosition({100, 50, 0});
    holder->setLocalRotationZ(90);
    Node* item = world.createNode("item", holder);
    item->setLocalPosition({100, 0, 0});
    // Canvas scale 0.01: (100, 50) + rotate90(100, 0) = (100, 150) layout = (1, 1.5) world.
    expectNear(item->position(), {1.0f, 1.5f, 0});
    EXPECT_NEAR(item->rotation(), 90, 1e-4);
    expectNear(item->lossyScale(), {0.01f, 0.01f, 1});

    // Mirrored in x before the rotation: (100, 0) -> (-100, 0) -> rotated (0, -100).
    holder->setLocalScale({-1, 1, 1});
    // The holder's own offset is not mirrored: (100, 50) + (0, -100) = (100, -50) layout, which is
    // (1, -0.5) world.
    expectNear(item->position(), {1.0f, -0.5f, 0});
}

TEST_F(NodeTest, SettingWorldPositionAndRotationUnderATransformedParent) {
    Node* holder = world.createNode("holder", canvas);
    holder->setLocalPosition({200, -100, 0});
    holder->setLocalRotationZ(30);
    holder->setLocalScale({2, 2, 1});
    Node* item = world.createNode("item", holder);
    // The setter has to turn a world point into a local one by undoing the canvas scale and the
    // holder's offset, 30 degree turn and doubling. Reading it back through position() shows that
    // the inverse agrees with the forward path.
    item->setPosition({-3, 2, 0});
    expectNear(item->position(), {-3, 2, 0});
    item->setRotation(45);
    EXPECT_NEAR(item->rotation(), 45, 1e-4);
    // World 45 less the holder's 30 leaves 15; the canvas adds no rotation.
    EXPECT_NEAR(item->localRotation().z, 15, 1e-4);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    Node* a = world.createNode("a", canvas);
    a->setLocalPosition({300, 0, 0});
    Node* b = world.createNode("b", canvas);
    b->setLocalPosition({-200, 100, 0});
    b->setLocalScale({2, 2, 1});
    Node* item = world.createNode("item", a);
    item->setLocalPosition({10, 20, 0});
    Vec3 before = item->position();

    // Passing true recomputes the local values. The item sits at (310, 20) layout, so under b it
    // becomes ((310 + 200) / 2, (20 - 100) / 2) = (255, -40), with a local scale of 0.5 to cancel
    // b's 2.
    item->setParent(b, true);
    EXPECT_EQ(item->parent(), b);
    expectNear(item->position(), before);
    expectNear(item->lossyScale(), {0.01f, 0.01f, 1});

    Vec3 localUnderB = item->localPosition();
    // Passing false keeps the local values instead, so the item jumps in the world: (300 + 255,
    // -40) layout is (5.55, -0.4).
    item->setParent(a, false);
    expectNear(item->localPosition(), localUnderB);
    EXPECT_EQ(a->child(0), item);
    // A node cannot become its own descendant.
    a->setParent(item, true);
    // The item went back under a just above, so the request would close a loop; it is ignored and
    // a keeps its parent.
    EXPECT_EQ(a->parent(), canvas);
}

TEST_F(NodeTest, SceneLookupsSeeActiveNodesOnlyButPathsSeeAll) {
    Node* hidden = world.createNode("hidden", canvas);
    hidden->setTag("Item");
    hidden->addComponent<Marker>();
    Node* shown = world.createNode("shown", canvas);
    shown->setTag("Item");
    shown->addComponent<Marker>()->value = 2;
    // The hidden node comes first in the hierarchy with value 0, so a look-up that overlooked the
    // inactive state would return 0 instead of 2.
    hidden->setActive(false);

    EXPECT_EQ(world.findByName("hidden"), nullptr);
    EXPECT_EQ(world.findByPath("Canvas/hidden"), hidden);
    EXPECT_EQ(world.findAllWithTag("Item"), std::vector<Node*>{shown});
    EXPECT_EQ(world.findComponent<Marker>()->value, 2);
    EXPECT_EQ(world.findComponents<Marker>().size(), 1u);
    EXPECT_EQ(canvas->getComponentInChildren<Marker>()->value, 2);
    // The true argument includes inactive nodes, hence both markers.
    EXPECT_EQ(canvas->getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(canvas->getComponentInChildren<OtherMarker>(), nullptr);

    // The hidden node is missed only for being inactive: shown, every look-up finds it.
    hidden->setActive(true);
    EXPECT_EQ(world.findByName("hidden"), hidden);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(world.findAllWithTag("Item"), (std::vector<Node*>{hidden, shown}));
    EXPECT_EQ(world.findComponents<Marker>().size(), 2u);
}

TEST_F(NodeTest, LookupsByNameTagAndTypeFindOnlyTheMatchingNode) {
    // Decoys: a longer name that starts the same, the name in other case, a tag that starts the same.
    Node* item = world.createNode("Item", canvas);
    Node* longer = world.createNode("Item2", canvas);
    // The inner createNode runs first, so "holder" takes its place under the canvas before
    // "yellowCar" does. The depth-first order expected below depends on that.
    Node* lower = world.createNode("item", world.createNode("holder", canvas));
    Node* car = world.createNode("yellowCar", canvas);
    Node* holder = world.createNode("CarHolder", canvas);
    Node* secondCar = world.createNode("purpleCar", lower);
    car->setTag("Car");
    holder->setTag("CarHolder");
    secondCar->setTag("Car");
    longer->setTag("Item");
    item->addComponent<OtherMarker>();
    longer->addComponent<Marker>()->value = 3;

    struct Case {
        const char* name;
        Node* expected;
    };
    // "Ite" and "Car" only begin or form part of existing names, so both must give null.
    for (Case c : {Case{"Item", item}, Case{"Item2", longer}, Case{"item", lower}, Case{"Ite", nullptr},
                   Case{"CarHolder", holder}, Case{"Car", nullptr}})
        EXPECT_EQ(world.findByName(c.name), c.expected) << c.name;
    EXPECT_EQ(canvas->find("Item"), item);
    EXPECT_EQ(canvas->find("holder/item"), lower);

    // In hierarchy order, depth first: the cart under "holder" comes before the later sibling.
    EXPECT_EQ(world.findWithTag("Car"), secondCar);
    EXPECT_EQ(world.findAllWithTag("Car"), (std::vector<Node*>{secondCar, car}));
    EXPECT_EQ(world.findAllWithTag("CarHolder"), std::vector<Node*>{holder});
    EXPECT_EQ(world.findWithTag("Ca"), nullptr);
    EXPECT_TRUE(car->compareTag("Car"));
    EXPECT_FALSE(holder->compareTag("Car"));

    EXPECT_EQ(&world.findComponent<Marker>()->node(), longer);
    EXPECT_EQ(&world.findComponent<OtherMarker>()->node(), item);
    EXPECT_EQ(item->getComponent<Marker>(), nullptr);
    EXPECT_EQ(canvas->getComponentsInChildren<Marker>().size(), 1u);
}

TEST_F(NodeTest, ComponentsInParentsAndOnTheNode) {
    canvas->addComponent<Marker>()->value = 7;
    Node* leaf = world.createNode("leaf", world.createNode("mid", canvas));
    leaf->addComponent<OtherMarker>();
    // The search has to climb past "mid", which has no Marker, to reach the canvas.
    EXPECT_EQ(leaf->getComponentInParent<Marker>()->value, 7);
    EXPECT_NE(leaf->getComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(leaf->getComponent<Marker>(), nullptr);
    // Asking for the base type matches components of every kind; the leaf holds just one.
    EXPECT_EQ(leaf->getComponents<Component>().size(), 1u);
}

TEST_F(NodeTest, HandleToAReusedSlotStaysNull) {
    Node* first = world.createNode("first");
    Handle<Node> handle(first);
    first->destroy();
    // destroy() alone does not free the slot; the frame does. Without it, second could land in
    // another slot and the test would show nothing about reuse.
    world.frame(0.01f);
    // The freed slot goes to the next object; the old handle must not see it.
    Node* second = world.createNode("second");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Handle<Node>(second));
}

}  // namespace
}  // namespace eng
