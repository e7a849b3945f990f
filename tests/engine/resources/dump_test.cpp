// The scene dump: documented keys, alpha through fade groups, references as paths.
#include "engine/automation/dump.h"

#include <gtest/gtest.h>

#include "engine/resources/template.h"
#include "engine/ui/fade_group.h"
#include "tests/engine/resources/resources_fixture.h"

namespace eng::resources_test {
namespace {

using nlohmann::json;
using DumpTest = ResourcesTest;

// Checks the JSON that dumpNode, dumpFields and dumpWorld give for live nodes and components.
// Except for the world listing, the tests instantiate the UIPanel/Shelf template, so their
// expected paths and values depend on that asset. One test sends a dumped component back through
// instantiateJson, which ties the dump format to the format templates are loaded from.
TEST_F(DumpTest, NodeHasTheDocumentedKeys) {
    Node* canvas = world.createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    Node* shelf = instantiate(world, "UIPanel/Shelf", canvas);
    ASSERT_NE(shelf, nullptr);
    json d = dumpNode(*shelf->find("Top/Wanted"));

    EXPECT_EQ(d["name"], "Wanted");
    EXPECT_EQ(d["path"], "Canvas/Shelf(Clone)/Top/Wanted");
    // The dumped path must be usable as input: looking it up in the world leads back to the same
    // node.
    EXPECT_EQ(world.findByPath(d["path"].get<std::string>()), shelf->find("Top/Wanted"));
    EXPECT_EQ(d["active"], true);
    // Wanted sits at its parent's origin, so the world position below depends on the offsets of
    // its ancestors and not on Top's own scale or rotation.
    EXPECT_EQ(d["localPosition"], json::array({0, 0, 0}));
    // (10, 20) + (0, 300) in layout units, a hundredth of that in world units; z adds up.
    ASSERT_EQ(d["worldPosition"].size(), 3u);
    EXPECT_NEAR(d["worldPosition"][0].get<float>(), 0.1f, 1e-5);
    EXPECT_NEAR(d["worldPosition"][1].get<float>(), 3.2f, 1e-5);
    // The canvas scales z by 1, not 0.01, so Top's z offset of 1 arrives undiminished.
    EXPECT_NEAR(d["worldPosition"][2].get<float>(), 1, 1e-5);
    // The Image's 0x80 alpha times the root's fade group at 0.5.
    EXPECT_NEAR(d["alpha"].get<float>(), 0x80 / 255.0f * 0.5f, 1e-6);
    EXPECT_EQ(d["sprite"], "Sprites/Test/Square");
    ASSERT_EQ(d["components"].size(), 3u);
    EXPECT_EQ(d["components"][0]["type"], "Image");
    EXPECT_EQ(d["components"][0]["fields"]["sprite"], "Sprites/Test/Square");
    EXPECT_EQ(d["components"][1]["type"], "Button");
    // The whole object is compared, so an extra dumped Button field would fail here.
    EXPECT_EQ(d["components"][1]["fields"], json({{"interactable", false}}));
    EXPECT_EQ(d["components"][2]["type"], "RectSize");
    EXPECT_EQ(d["children"], json::array());
}

TEST_F(DumpTest, AlphaWithoutAnImageIsTheFadeGroupAlpha) {
    Node* shelf = instantiate(world, "UIPanel/Shelf", nullptr);
    ASSERT_NE(shelf, nullptr);
    json top = dumpNode(*shelf->find("Top"));
    // Top has no Image to multiply in, which leaves the 0.5 of the root's fade group.
    EXPECT_FLOAT_EQ(top["alpha"].get<float>(), 0.5f);
    EXPECT_TRUE(top["sprite"].is_null());
    EXPECT_EQ(top["children"].size(), 1u);
    EXPECT_FLOAT_EQ(dumpNode(*shelf->find("Cart/Cake"))["alpha"].get<float>(), 0.0f);
}

TEST_F(DumpTest, FieldsDumpEveryKindWithReferencesAsPaths) {
    Node* shelf = instantiate(world, "UIPanel/Shelf", nullptr);
    ASSERT_NE(shelf, nullptr);
    auto* wiring = shelf->getComponent<Wiring>();
    wiring->tint = {1, 0, 0, 0.5f};
    wiring->mode = Wiring::Mode::Done;
    wiring->path = {{1, 2, 3}};
    // The null entry checks that an empty slot is dumped as null and not dropped, which would
    // shift the later indexes.
    wiring->frames = {wiring->icon, nullptr};
    json f = dumpFields(*wiring);

    EXPECT_EQ(f["target"], "Shelf(Clone)/Top/Wanted");
    // A component reference dumps as node path plus type, where a node reference is the bare path.
    EXPECT_EQ(f["targetImage"], json({{"node", "Shelf(Clone)/Top/Wanted"}, {"type", "Image"}}));
    EXPECT_EQ(f["targets"], json::array({"Shelf(Clone)/Top", "Shelf(Clone)/Top/Wanted", "Shelf(Clone)"}));
    EXPECT_EQ(f["images"][1], nullptr);
    EXPECT_EQ(f["icon"], "Sprites/Test/Square");
    EXPECT_EQ(f["frames"], json::array({"Sprites/Test/Square", nullptr}));
    EXPECT_EQ(f["tint"], json::array({1, 0, 0, 0.5}));
    // Enums dump as their number: Idle is 0, Busy 1, Done 2.
    EXPECT_EQ(f["mode"], 2);
    EXPECT_EQ(f["path"], json::array({json::array({1, 2, 3})}));
    EXPECT_EQ(f["count"], 3);
    EXPECT_EQ(f["label"], "shelf");
    // Matches the 18 entries in Wiring::fields; adding a field there means raising this number.
    EXPECT_EQ(f.size(), 18u);  // every declared field

    // No frame runs between the destroy and the dump, so the handle must read as empty at once.
    shelf->find("Top/Wanted")->destroy();
    EXPECT_TRUE(dumpFields(*wiring)["target"].is_null());
}

TEST_F(DumpTest, DumpedFieldsLoadBackIntoAnEqualComponent) {
    Node* shelf = instantiate(world, "UIPanel/Shelf", nullptr);
    ASSERT_NE(shelf, nullptr);
    json image = dumpFields(*shelf->find("Top/Wanted")->getComponent<Image>());
    // dumpFields gives the fields alone, so the type has to be added before the object can serve
    // as a component entry.
    image["type"] = "Image";
    Node* copy = instantiateJson(world, {{"components", json::array({image})}}, "dumped", nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dumpFields(*copy->getComponent<Image>()), dumpFields(*shelf->find("Top/Wanted")->getComponent<Image>()));
}

TEST_F(DumpTest, WorldListsSceneNodesThenPersistentOnes) {
    // Keeper is created first, so its last place in the dump comes from being persistent and not
    // from creation order.
    Node* keeper = world.createNode("Keeper");
    world.markPersistent(keeper);
    world.createNode("Canvas");
    world.createNode("Hub");
    json all = dumpWorld(world);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]["name"], "Canvas");
    EXPECT_EQ(all[1]["name"], "Hub");
    EXPECT_EQ(all[2]["name"], "Keeper");
}

}  // namespace
}  // namespace eng::resources_test
