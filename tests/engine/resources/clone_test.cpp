// Cloning a live subtree: copied state, remapped inner references, kept outer ones.
#include <gtest/gtest.h>

#include "engine/resources/template.h"
#include "engine/ui/fade_group.h"
#include "tests/engine/resources/resources_fixture.h"

namespace eng::resources_test {
namespace {

// A component type the registry never hears of.
struct Unlisted : Component {
    ENG_COMPONENT(Unlisted)
};

// Panel with its child Inner is the tree that gets cloned. Outside is kept out of it on purpose,
// so that references can point both into and out of the copied tree.
class CloneTest : public ResourcesTest {
protected:
    // Flags, transforms and fields get distinctive values, so that a copy which merely kept the
    // defaults would fail the comparisons.
    void SetUp() override {
        ResourcesTest::SetUp();
        outside = world.createNode("Outside");
        outsideImage = outside->addComponent<Image>();
        panel = world.createNode("Panel");
        panel->setTag("Panel");
        panel->setLocalPosition({1, 2, 3});
        panel->setLocalRotation({0, 0, 30});
        panel->setLocalScale({2, 2, 1});
        inner = world.createNode("Inner", panel);
        inner->setActive(false);
        innerImage = inner->addComponent<Image>();
        innerImage->sprite = ResourceStore::instance().sprite("Sprites/Test/Door");
        innerImage->color = {1, 0, 0, 0.5f};
        innerImage->setEnabled(false);
        panel->addComponent<Unlisted>();
        wiring = panel->addComponent<Wiring>();
        wiring->target = inner;
        wiring->targetImage = innerImage;
        // One reference to a child, one to a node outside and one to the root itself. After
        // cloning, the first and last must change and the middle one must not.
        wiring->targets = {inner, outside, panel};
        wiring->images = {innerImage, outsideImage};
        wiring->speed = 7;
        wiring->names = {"a", "b"};
        wiring->mode = Wiring::Mode::Busy;
        // Forgets what building the original recorded, so later entries come from clone() alone.
        createJournal().clear();
    }

    // Borrowed pointers, kept to compare the originals with their copies; the world creates the
    // nodes and the nodes hold the components.
    Node* outside = nullptr;
    Image* outsideImage = nullptr;
    Node* panel = nullptr;
    Node* inner = nullptr;
    Image* innerImage = nullptr;
    Wiring* wiring = nullptr;
};

TEST_F(CloneTest, CopiesNamesTransformsFlagsAndFields) {
    Node* copy = clone(*panel, outside);
    ASSERT_NE(copy, nullptr);
    // Only the root's name gets the suffix: the child is still found as "Inner" below.
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->parent(), outside);
    EXPECT_EQ(copy->tag(), "Panel");
    // Local values are copied as they are, without correcting for the new parent.
    EXPECT_EQ(copy->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->localRotation(), Vec3(0, 0, 30));
    EXPECT_EQ(copy->localScale(), Vec3(2, 2, 1));

    Node* copiedInner = copy->find("Inner");
    ASSERT_NE(copiedInner, nullptr);
    // activeSelf() reads the node's own flag, so the result does not depend on the parents.
    EXPECT_FALSE(copiedInner->activeSelf());
    auto* image = copiedInner->getComponent<Image>();
    ASSERT_NE(image, nullptr);
    // The component must be a new object, while the sprite it refers to is shared with the
    // original.
    EXPECT_NE(image, innerImage);
    EXPECT_EQ(image->sprite, innerImage->sprite);
    EXPECT_EQ(image->color, innerImage->color);
    EXPECT_FALSE(image->enabled());

    auto* copied = copy->getComponent<Wiring>();
    EXPECT_FLOAT_EQ(copied->speed, 7);
    EXPECT_EQ(copied->names, wiring->names);
    EXPECT_EQ(copied->mode, Wiring::Mode::Busy);
}

TEST_F(CloneTest, InnerReferencesPointToTheCopiesAndOuterOnesStay) {
    Node* copy = clone(*panel, nullptr);
    ASSERT_NE(copy, nullptr);
    Node* copiedInner = copy->find("Inner");
    auto* copied = copy->getComponent<Wiring>();
    EXPECT_EQ(copied->target.get(), copiedInner);
    EXPECT_EQ(copied->targetImage.get(), copiedInner->getComponent<Image>());
    ASSERT_EQ(copied->targets.size(), 3u);
    EXPECT_EQ(copied->targets[0].get(), copiedInner);
    EXPECT_EQ(copied->targets[1].get(), outside);
    // A reference to the cloned root follows to the new root, so the root must be part of the
    // remapping as well as its descendants.
    EXPECT_EQ(copied->targets[2].get(), copy);
    ASSERT_EQ(copied->images.size(), 2u);
    EXPECT_EQ(copied->images[0].get(), copiedInner->getComponent<Image>());
    EXPECT_EQ(copied->images[1].get(), outsideImage);
    // The original is untouched.
    EXPECT_EQ(wiring->target.get(), inner);
}

TEST_F(CloneTest, CreationStepRunsAfterTheFieldsAreCopied) {
    clone(*panel, nullptr);
    // The entry already shows the new name, the target and the speed, so all were in place when
    // the step ran. The comparison is with the whole list, so a second run would fail too.
    EXPECT_EQ(createJournal(), (std::vector<std::string>{"Panel(Clone) target=Inner speed=7.000000 unwired=0"}));
}

TEST_F(CloneTest, UnregisteredComponentIsLoggedAndSkipped) {
    Node* copy = clone(*panel, nullptr);
    EXPECT_EQ(copy->getComponent<Unlisted>(), nullptr);
    // Panel has two components and only Wiring arrives: an unknown type costs that one component,
    // not the whole clone.
    EXPECT_EQ(copy->componentCount(), 1u);
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "clone: Panel has a component of unregistered type \"Unlisted\"; not copied"}));
}

// The new parent lies inside the tree being copied. Walking the live children while adding to them
// would meet the copy and copy it again. The expected shape is Panel, Inner, Panel(Clone), Inner,
// with nothing below the last one.
TEST_F(CloneTest, CloneIntoItsOwnSubtreeCopiesTheTreeAsItWas) {
    Node* copy = clone(*panel, inner);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), inner);
    EXPECT_EQ(copy->childCount(), 1u);
    EXPECT_EQ(copy->child(0)->childCount(), 0u);
}

TEST_F(CloneTest, DestroyedOriginalOrParentCopiesNothing) {
    Node* gone = world.createNode("Gone");
    // destroy() only marks the node until the world flushes, so the pointer can still be passed on
    // below.
    gone->destroy();
    EXPECT_EQ(clone(*gone, nullptr), nullptr);
    EXPECT_EQ(clone(*panel, gone), nullptr);
    // One warning for each refused call.
    EXPECT_EQ(warnings().size(), 2u);
    // Refusal comes before any Wiring is built, so no half-made copy has run its creation step.
    EXPECT_TRUE(createJournal().empty());
}

TEST_F(CloneTest, ClonedTemplateInstanceKeepsItsWiring) {
    Node* item = instantiate(world, "ItemResult", nullptr);
    ASSERT_NE(item, nullptr);
    Node* copy = clone(*item, nullptr);
    // instantiate() adds the first suffix and clone() the second, as neither looks for an existing
    // one.
    EXPECT_EQ(copy->name(), "ItemResult(Clone)(Clone)");
    // Looking up Cake under the copy proves that the target moved along, since the original item
    // has a Cake of its own.
    EXPECT_EQ(copy->getComponent<Wiring>()->target.get(), copy->find("Cake"));
    EXPECT_FLOAT_EQ(copy->find("Cake")->getComponent<FadeGroup>()->alpha, 0);
}

}  // namespace
}  // namespace eng::resources_test
