// Templates: references into the new instance, nested templates, variants,
// build order, refusals with named places, warnings and scene files.
#include "engine/resources/template.h"

#include <gtest/gtest.h>

#include "engine/resources/json_values.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/scene/rect_size.h"
#include "tests/engine/resources/resources_fixture.h"

namespace eng::resources_test {
namespace {

using nlohmann::json;

// Destroys its victim as soon as it is created.
struct Destroyer : Component {
    ENG_COMPONENT(Destroyer)
    Handle<Node> victim;
    // Declaring the field lets a template's JSON name the victim by its path.
    void fields(Fields& f) override { f("victim", victim); }
    // Runs among the creation steps of an instance, so it can remove a node whose own components
    // are still waiting for theirs. An empty victim is ignored.
    void onCreate() override {
        if (Node* n = victim.get()) n->destroy();
    }
};

// Cannot work without its target.
struct NeedsTarget : Component {
    ENG_COMPONENT(NeedsTarget)
    Handle<Node> target;
    Handle<Node> spare;
    // Declares target as required, so leaving it out or null refuses the whole template, while
    // spare goes through the ordinary call and may stay empty.
    void fields(Fields& f) override {
        f.required("target", target);
        f("spare", spare);
    }
};

// Adds the two components above to the registry, so that inline JSON can create them by type name.
class TemplateTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        ComponentRegistry::instance().add<Destroyer>();
        ComponentRegistry::instance().add<NeedsTarget>();
    }
};

TEST_F(TemplateTest, ARequiredReferenceLeftOutOrNullRefusesTheTemplateNamingTheField) {
    struct Case {
        const char* component;  // the NeedsTarget entry's JSON, without its type
        const char* error;      // empty: the template loads
    };
    const Case cases[] = {
        {R"({"target": "Plain"})", ""},
        {R"({"target": "Plain", "spare": null})", ""},  // an optional reference may stay empty
        {R"({})", "inline: components[0] NeedsTarget / target: is required: give it the path of a node in the template"},
        {R"({"target": null})", "inline: components[0] NeedsTarget / target: is required: give it the path of a node in the template"},
        {R"({"target": "Gone"})", "inline: components[0] NeedsTarget / target: no node at \"Gone\" under the template root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // The cases share one fixture, so an error logged by an earlier case would spoil the count
        // below.
        log_.clear();
        json entry = json::parse(R"({ "name": "Root", "children": [ { "name": "Plain" } ] })");
        json needs = json::parse(c.component);
        // The type is filled in here, so a case spells out only the fields it is about.
        needs["type"] = "NeedsTarget";
        entry["components"] = json::array({needs});
        Node* made = instantiateJson(world, entry, "inline", nullptr);
        if (std::string(c.error).empty()) {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getComponent<NeedsTarget>()->target.get(), made->find("Plain"));
            EXPECT_TRUE(errors().empty());
            made->destroy();
            // Runs a frame so that the destroyed instance is gone before the next case builds its
            // own.
            world.frame(0.01f);
            continue;
        }
        EXPECT_EQ(made, nullptr);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors().front(), c.error);
    }
}

TEST_F(TemplateTest, InstanceIsNamedCloneAndItsReferencesPointIntoIt) {
    Node* shelf = instantiate(world, "UIPanel/Shelf", nullptr);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->name(), "Shelf(Clone)");
    EXPECT_EQ(shelf->tag(), "Panel");
    EXPECT_EQ(shelf->parent(), nullptr);

    // Paths given to find start below the node it is called on, so the root's own name is left
    // out.
    Node* wanted = shelf->find("Top/Wanted");
    ASSERT_NE(wanted, nullptr);
    auto* wiring = shelf->getComponent<Wiring>();
    ASSERT_NE(wiring, nullptr);
    EXPECT_EQ(wiring->target.get(), wanted);
    EXPECT_EQ(wiring->targetImage.get(), wanted->getComponent<Image>());
    // Asserted before indexing: with a shorter list the lines below would read past its end.
    ASSERT_EQ(wiring->targets.size(), 3u);
    EXPECT_EQ(wiring->targets[0].get(), shelf->find("Top"));
    EXPECT_EQ(wiring->targets[1].get(), wanted);
    EXPECT_EQ(wiring->targets[2].get(), shelf);  // "" is the root itself
    ASSERT_EQ(wiring->images.size(), 2u);
    EXPECT_EQ(wiring->images[0].get(), wanted->getComponent<Image>());
    // A null entry keeps its place in the list as an empty handle.
    EXPECT_FALSE(wiring->images[1]);
    EXPECT_FLOAT_EQ(wiring->speed, 2.5f);
    EXPECT_EQ(wiring->count, 3);  // absent from the JSON: default kept
    EXPECT_EQ(wiring->label, "shelf");

    // A second instance wires itself, not the first one.
    Node* again = instantiate(world, "UIPanel/Shelf", nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getComponent<Wiring>()->target.get(), again->find("Top/Wanted"));
}

TEST_F(TemplateTest, NodeKeysSetTransformTagsAndTheRectShorthand) {
    Node* parent = world.createNode("panelHolder");
    Node* shelf = instantiate(world, "UIPanel/Shelf", parent);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->parent(), parent);
    EXPECT_EQ(shelf->localPosition(), Vec3(10, 20, 0));
    Node* top = shelf->find("Top");
    EXPECT_EQ(top->localPosition(), Vec3(0, 300, 1));
    EXPECT_EQ(top->localRotation(), Vec3(0, 0, 15));
    EXPECT_EQ(top->localScale(), Vec3(2, 2, 2));

    Node* wanted = shelf->find("Top/Wanted");
    EXPECT_EQ(wanted->tag(), "Goal");
    auto* rect = wanted->getComponent<RectSize>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, Vec2(200, 100));
    EXPECT_EQ(rect->pivot, Vec2(0.5f, 0));
    auto* image = wanted->getComponent<Image>();
    // Equal pointers, because the store hands out one shared sprite per path.
    EXPECT_EQ(image->sprite, ResourceStore::instance().sprite("Sprites/Test/Square"));
    EXPECT_FLOAT_EQ(image->color.g, 0x6B / 255.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0x80 / 255.0f);
    EXPECT_FALSE(wanted->getComponent<Button>()->interactable);
}

// Shelf holds two nested instances with the same inner layout. One is renamed Cart by its child
// entry, the other keeps its template's name with "(Clone)" added.
TEST_F(TemplateTest, NestedTemplatesWireThemselvesAndTakeTheChildsKeys) {
    Node* shelf = instantiate(world, "UIPanel/Shelf", nullptr);
    ASSERT_NE(shelf, nullptr);
    Node* renamed = shelf->find("Cart");
    Node* plain = shelf->find("ItemResult(Clone)");
    ASSERT_NE(renamed, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(renamed->localPosition(), Vec3(5, 6, 0));
    for (Node* item : {renamed, plain}) {
        Node* cake = item->find("Cake");
        ASSERT_NE(cake, nullptr);
        EXPECT_FALSE(cake->activeSelf());
        // Each nested Wiring has to find the Cake below its own root; a path resolved from Shelf,
        // or from the other instance, would give a different node or none.
        EXPECT_EQ(item->getComponent<Wiring>()->target.get(), cake);
        EXPECT_EQ(item->getComponent<Wiring>()->targetImage.get(), cake->getComponent<Image>());
        EXPECT_EQ(cake->getComponent<Image>()->color, (Color{1, 0.5f, 0, 1}));
    }
}

// Wiring's creation step logs a line with its target and the number of Wirings in the whole tree
// that still lack one. "unwired=0" on the first line therefore shows that fields are set
// throughout the tree before any of these steps runs. The lines also fix the order, parent before
// children and siblings in sequence. Speeds have six decimals because std::to_string prints them
// so.
TEST_F(TemplateTest, CreationStepsRunDepthFirstAfterEveryFieldIsSet) {
    ASSERT_NE(instantiate(world, "UIPanel/Shelf", nullptr), nullptr);
    // The root's step already sees every nested Wiring wired.
    EXPECT_EQ(createJournal(), (std::vector<std::string>{
                                   "Shelf(Clone) target=Wanted speed=2.500000 unwired=0",
                                   "Cart target=Cake speed=1.000000 unwired=0",
                                   "ItemResult(Clone) target=Cake speed=1.000000 unwired=0",
                               }));
}

// A's step runs before B's and destroys B, so building must check that a component still exists
// before running its step. The second half aims the same component at the root.
TEST_F(TemplateTest, CreationStepMayDestroyWhatLaterStepsSitOn) {
    json entry = json::parse(R"({ "name": "Root", "children": [
        { "name": "A", "components": [ { "type": "Destroyer", "victim": "B" } ] },
        { "name": "B", "components": [ { "type": "Wiring", "target": "" } ] } ] })");
    Node* root = instantiateJson(world, entry, "inline", nullptr);
    ASSERT_NE(root, nullptr);
    // No frame has run yet, so a destroyed node must be hidden from find at once.
    EXPECT_EQ(root->find("B"), nullptr);
    EXPECT_TRUE(createJournal().empty());  // B's Wiring went before its turn

    // An empty path names the template root, as it does in Wiring's targets.
    entry["children"][0]["components"][0]["victim"] = "";
    EXPECT_EQ(instantiateJson(world, entry, "inline", nullptr), nullptr);  // the root itself went
    // After the frame only the first instance is left at the scene top; the destroyed second root
    // is gone.
    world.frame(0.01f);
    EXPECT_EQ(world.sceneRoot().childCount(), 1u);
}

// Shelf_Ipad builds on Shelf and changes parts of it. Keys an override does not mention keep the
// base's value, even within a component that is overridden: Wanted's Image gets another sprite but
// keeps its alpha, and the root Wiring gets a new speed but keeps its label.
TEST_F(TemplateTest, VariantBuildsTheBaseAndAppliesOverridesByPath) {
    Node* panel = instantiate(world, "UIPanel/Shelf_Ipad", nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Shelf_Ipad(Clone)");
    Node* wanted = panel->find("Top/Wanted");
    EXPECT_EQ(wanted->localPosition(), Vec3(7, 8, 0));
    EXPECT_EQ(wanted->localScale(), Vec3(1.2f, 1.2f, 1.2f));
    EXPECT_FALSE(wanted->activeSelf());
    auto* image = wanted->getComponent<Image>();
    EXPECT_EQ(image->sprite->resourcePath(), "Sprites/Test/Door");
    EXPECT_FLOAT_EQ(image->color.a, 0x80 / 255.0f);  // not overridden: the base's

    // An override may add a component; its references resolve from the root.
    auto* added = wanted->getComponent<Wiring>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->target.get(), panel->find("Top"));
    EXPECT_FLOAT_EQ(added->speed, 4);

    auto* rootWiring = panel->getComponent<Wiring>();
    EXPECT_FLOAT_EQ(rootWiring->speed, 9);
    EXPECT_EQ(rootWiring->label, "shelf");
    // The base's reference, not overridden, points into this panel's own tree.
    EXPECT_EQ(rootWiring->target.get(), wanted);
    EXPECT_FALSE(rootWiring->targetImage);  // null clears the base's reference
    // An overriding list replaces the base's list and is not merged with it: Shelf has three
    // targets, this panel has one.
    ASSERT_EQ(rootWiring->targets.size(), 1u);
    EXPECT_EQ(rootWiring->targets[0].get(), panel->find("Cart/Cake"));
}

// Gives shorter forms as well as full ones: [3, 4] becomes (3, 4, 0), in lists of points too, and
// the last two digits of "#FF000080" are the alpha, 0x80 = 128, so 128 / 255. The number 2 selects
// Mode::Done, the third enumerator.
TEST_F(TemplateTest, EveryFieldKindLoadsFromJson) {
    json entry = json::parse(R"({
        "name": "All",
        "children": [ { "name": "A" }, { "name": "B", "components": [ { "type": "Image" } ] } ],
        "components": [ { "type": "Wiring", "count": 7, "flag": true, "offset": [1, 2], "place": [3, 4],
                          "tint": "#FF000080", "mode": 2, "ids": [1, 2], "weights": [0.5, 1],
                          "names": ["x", "y"], "path": [[1, 2], [3, 4, 5]],
                          "frames": ["Sprites/Test/Dot", null], "images": ["B"] } ] })");
    Node* node = instantiateJson(world, entry, "inline", nullptr);
    ASSERT_NE(node, nullptr);
    // Inline JSON keeps its name as written; no "(Clone)" is added as it is for a template
    // instantiated by path.
    EXPECT_EQ(node->name(), "All");
    auto* w = node->getComponent<Wiring>();
    EXPECT_EQ(w->count, 7);
    EXPECT_TRUE(w->flag);
    EXPECT_EQ(w->offset, Vec2(1, 2));
    EXPECT_EQ(w->place, Vec3(3, 4, 0));
    EXPECT_EQ(w->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(w->mode, Wiring::Mode::Done);
    EXPECT_EQ(w->ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(w->weights, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(w->names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(w->path, (std::vector<Vec3>{{1, 2, 0}, {3, 4, 5}}));
    ASSERT_EQ(w->frames.size(), 2u);
    // 3 x 5 is the Dot asset's size, so the right file was loaded.
    EXPECT_EQ(w->frames[0]->nativeSize(), Vec2(3, 5));
    EXPECT_EQ(w->frames[1], nullptr);
    ASSERT_EQ(w->images.size(), 1u);
    EXPECT_EQ(w->images[0].get(), node->find("B")->getComponent<Image>());
    EXPECT_TRUE(errors().empty());
}

// ---- refusals

struct BrokenCase {
    const char* path;
    const char* message;  // the start of the logged error
};

class BrokenTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BrokenCase> {};

// A refusal must leave no trace: no child under the parent, no stray node at the scene top, no
// creation step run and no object still alive. The error has to name the file and the place within
// it.
TEST_P(BrokenTemplateTest, IsRefusedWithTheFileAndPlaceAndLeavesNothing) {
    Node* holder = world.createNode("panelHolder");
    // Counted after the holder is made, so that any difference later comes from the refused
    // template.
    size_t liveBefore = ObjectRegistry::instance().liveCount();

    EXPECT_EQ(instantiate(world, GetParam().path, holder), nullptr);
    EXPECT_EQ(holder->childCount(), 0u);
    // The one child is the holder itself.
    EXPECT_EQ(world.sceneRoot().childCount(), 1u);
    EXPECT_TRUE(createJournal().empty());
    // Nodes built before the fault was found may stay counted until a frame runs, so the live
    // count is compared only after it.
    world.frame(0.01f);
    EXPECT_EQ(ObjectRegistry::instance().liveCount(), liveBefore);

    auto logged = errors();
    ASSERT_FALSE(logged.empty());
    // Only the start is compared, so a case may leave out the end of a message, as Malformed does
    // with the parser's details.
    EXPECT_EQ(logged.front().rfind(GetParam().message, 0), 0u) << logged.front();
}

// In the cycle case CycleA is asked for but the error names CycleB.json, because the place
// reported is the child entry that closes the loop. For the nested cases the place is given by
// child index and name.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenTemplateTest,
    ::testing::Values(
        BrokenCase{"UIPanel/Broken/WrongType",
                   "UIPanel/Broken/WrongType.json: children[0] \"Top\" / components[1] Wiring / speed: expected a "
                   "number, got a string"},
        BrokenCase{"UIPanel/Broken/UnknownComponent",
                   "UIPanel/Broken/UnknownComponent.json: components[1] Nope: unknown component type \"Nope\""},
        BrokenCase{"UIPanel/Broken/BadRef",
                   "UIPanel/Broken/BadRef.json: children[0] \"Top\" / components[0] Wiring / target: no node at "
                   "\"Top/Missing\" under the template root"},
        BrokenCase{"UIPanel/Broken/Malformed", "UIPanel/Broken/Malformed.json: malformed JSON: "},
        BrokenCase{"UIPanel/Broken/CycleA",
                   "UIPanel/Broken/CycleB.json: children[0] \"UIPanel/Broken/CycleA\": template cycle: "
                   "UIPanel/Broken/CycleA -> UIPanel/Broken/CycleB -> UIPanel/Broken/CycleA"},
        BrokenCase{"UIPanel/Broken/MissingNested",
                   "UIPanel/Broken/MissingNested.json: children[1] \"Nowhere\": no template \"Nowhere\""}));

struct BadValueCase {
    const char* component;  // the Wiring entry's JSON, without its type
    const char* message;
};

// Each case sets one bad value on a Wiring at the root of an inline template.
class BadValueTest : public TemplateTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValueTest, IsAnErrorNamingTheField) {
    // The Plain child gives the reference cases a node that exists, so they can fail on the second
    // entry of a list or on a missing component.
    json entry = json::parse(R"({ "name": "Root", "children": [ { "name": "Plain" } ] })");
    json wiring = json::parse(GetParam().component);
    wiring["type"] = "Wiring";
    entry["components"] = json::array({wiring});

    EXPECT_EQ(instantiateJson(world, entry, "inline", nullptr), nullptr);
    EXPECT_EQ(world.sceneRoot().childCount(), 0u);
    // Just one error, so a single bad value does not set off follow-up messages.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors().front(), std::string("inline: components[0] Wiring / ") + GetParam().message);
}

// Values are not converted to fit: 2.5 is no integer and 1 is no boolean. A fault inside a list
// names the index, as in weights[1], where the valid entry at index 0 is passed over. The path
// ".." does not climb out of the template; it is looked up like a name and not found.
INSTANTIATE_TEST_SUITE_P(
    Values, BadValueTest,
    ::testing::Values(
        BadValueCase{R"({"count": 2.5})", "count: expected an integer, got a number"},
        BadValueCase{R"({"flag": 1})", "flag: expected a boolean, got an integer"},
        BadValueCase{R"({"offset": [1, 2, 3]})", "offset: expected [x, y], got an array of 3 items"},
        BadValueCase{R"({"tint": "#12345"})",
                     "tint: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got a string"},
        BadValueCase{R"({"weights": [1, "x"]})", "weights[1]: expected a number, got a string"},
        BadValueCase{R"({"icon": 3})", "icon: expected a sprite path or null, got an integer"},
        BadValueCase{R"({"target": 3})", "target: expected a node path or null, got an integer"},
        BadValueCase{R"({"target": ".."})", "target: no node at \"..\" under the template root"},
        BadValueCase{R"({"targets": ["Plain", "Gone"]})", "targets[1]: no node at \"Gone\" under the template root"},
        BadValueCase{R"({"targetImage": "Plain"})",
                     "targetImage: node \"Plain\" has no component of the field's type"}));

// Node keys are checked as strictly as component fields. The place has no component part here,
// just the child's index and name followed by the key.
TEST_F(TemplateTest, WrongNodeKeyIsAnErrorNamingTheNode) {
    json entry = json::parse(R"({ "children": [ { "name": "Top", "position": "left" } ] })");
    EXPECT_EQ(instantiateJson(world, entry, "inline", nullptr), nullptr);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "inline: children[0] \"Top\" / position: expected [x, y] or [x, y, z], got a string"}));
}

// Unknown keys and absent sprites do not stop the load, in contrast to a value of the wrong type.
// The Wiring has both "sped" and a proper speed, and the latter still takes effect. The whole list
// is compared, so the order of the warnings counts too: node keys first, then components by index.
TEST_F(TemplateTest, UndeclaredKeysAndMissingSpritesWarnAndLoadingGoesOn) {
    Node* node = instantiate(world, "UIPanel/Typo", nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getComponent<Wiring>()->speed, 2);
    EXPECT_EQ(node->getComponent<Image>()->sprite, nullptr);
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "UIPanel/Typo.json: colour: not a node key; ignored",
                              "UIPanel/Typo.json: components[0] Wiring / sped: not a field of Wiring; ignored",
                              "UIPanel/Typo.json: components[1] Image / sprite: no sprite \"Sprites/Test/Missing\"; "
                              "left empty",
                          }));
}

// A missing template asked for directly is a quiet null, left to the caller to judge. Named as a
// child inside another template, it is an error, as the MissingNested case shows.
TEST_F(TemplateTest, MissingTemplateAnswersNullWithoutALogLine) {
    EXPECT_EQ(instantiate(world, "UIPanel/Nowhere", nullptr), nullptr);
    EXPECT_TRUE(log_.empty());
}

// The holder is destroyed but no frame has run since, so the call still receives its pointer and
// has to notice the state itself. It refuses with one warning, before any Wiring's creation step.
TEST_F(TemplateTest, DestroyedParentTakesNoInstance) {
    Node* holder = world.createNode("panelHolder");
    holder->destroy();
    EXPECT_EQ(instantiate(world, "UIPanel/Shelf", holder), nullptr);
    EXPECT_TRUE(createJournal().empty());
    EXPECT_EQ(warnings().size(), 1u);
}

// ---- scene files

TEST_F(TemplateTest, SceneFileBuildsItsNodesAtTheSceneTop) {
    ASSERT_TRUE(loadSceneFile(world, "Scenes/Shop"));
    // The file's nodes become direct children of the scene root, with no node standing for the
    // file itself.
    ASSERT_EQ(world.sceneRoot().childCount(), 3u);
    EXPECT_EQ(world.sceneRoot().child(0)->name(), "Canvas");
    EXPECT_EQ(world.sceneRoot().child(0)->localScale(), Vec3(0.01f, 0.01f, 0.01f));
    Node* hub = world.findByPath("Hub");
    ASSERT_NE(hub, nullptr);
    // References in a scene file resolve from the scene top, so Hub can point to a node under its
    // sibling Canvas.
    EXPECT_EQ(hub->getComponent<Wiring>()->target.get(), world.findByPath("Canvas/panelHolder"));
    Node* cart = world.findByPath("Cart");
    ASSERT_NE(cart, nullptr);
    // Cart's reference resolves within Cart's own tree, as for a nested template.
    EXPECT_EQ(cart->getComponent<Wiring>()->target.get(), cart->find("Cake"));
}

// Unlike a missing template, a missing scene file is logged as an error. Shelf exists and is valid
// JSON, but as a template it has no "nodes" array, so it is refused as a scene.
TEST_F(TemplateTest, MissingOrBrokenSceneFileIsAnError) {
    EXPECT_FALSE(loadSceneFile(world, "Scenes/Nowhere"));
    EXPECT_FALSE(loadSceneFile(world, "UIPanel/Shelf"));  // no "nodes"
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "no scene file \"Scenes/Nowhere\"",
                            "UIPanel/Shelf.json: expected an object with a \"nodes\" array",
                        }));
    // Neither failure may leave nodes behind.
    EXPECT_EQ(world.sceneRoot().childCount(), 0u);
}

}  // namespace
}  // namespace eng::resources_test
