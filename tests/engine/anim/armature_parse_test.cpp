// The armature file: a good one parses into bones, slots, tracks and sorted
// events; each kind of mistake is an error naming the file and the field and
// refuses the armature; small slips are warnings. Parsed data is shared per path.
#include <gtest/gtest.h>

#include "engine/anim/armature_cache.h"
#include "engine/anim/armature_parse.h"
#include "tests/engine/anim/armature_fixture.h"

namespace eng::test {
namespace {

using nlohmann::json;
using ArmatureParse = ArmatureScene;

// One bone, one slot and an animation with a track and an event: the base every bad case changes.
json goodArmature() {
    // Parsed afresh on each call, so a test can change its copy without touching another's. The
    // tests below lean on details here: the events stand out of time order, "Figure/Arm" is named
    // by both the slot and a sprite key, and the names root, arm and swing are quoted in the
    // expected messages.
    return json::parse(R"({
        "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 10, "rotation": 30 } ],
        "slots": [ { "name": "arm", "bone": "arm", "sprite": "Figure/Arm", "size": [50, 10] } ],
        "animations": [ { "name": "swing", "duration": 1,
            "bones": [ { "bone": "arm", "rotation": [ { "time": 0, "value": 0 }, { "time": 1, "value": 45 } ] } ],
            "slots": [ { "slot": "arm",
                "sprite": [ { "time": 0.5, "value": "Figure/Arm" }, { "time": 1, "value": null } ] } ],
            "events": [ { "time": 0.5, "name": "b" }, { "time": 0.25, "name": "a" } ] } ]
    })");
}

// The JSON is handed over already parsed, and the second argument is the name that messages start
// with. The sprite path resolves against the store, whose root the fixture's SetUp points at the
// test fixtures.
TEST_F(ArmatureParse, AGoodFileGivesItsBonesSlotsAndAnimations) {
    auto data = parseArmature(goodArmature(), "Test.armature.json");
    ASSERT_TRUE(data);
    EXPECT_TRUE(lines(log::Level::Error).empty());
    ASSERT_EQ(data->bones.size(), 2u);
    // A parent is held as an index into bones, so "root" becomes 0.
    EXPECT_EQ(data->bones[1].parent, 0);
    EXPECT_FLOAT_EQ(data->bones[1].setup.rotation, 30);
    EXPECT_FLOAT_EQ(data->bones[1].setup.scaleX, 1) << "absent values take their defaults";
    const SlotData& slot = data->slots.at(0);
    EXPECT_TRUE(slot.hasSize);
    EXPECT_EQ(slot.pivot, (Vec2{0.5f, 0.5f}));
    ASSERT_EQ(data->sprites.size(), 1u) << "one entry per sprite path";
    EXPECT_NE(data->sprites[0].sprite, nullptr);
    const AnimationData& swing = data->animations.at(0);
    EXPECT_EQ(swing.playTimes, 1);
    // One entry per bone, giving the index of its track in this animation or -1 for none: root has
    // no track, arm has the first.
    EXPECT_EQ(swing.boneTrackOf, (std::vector<int>{-1, 0}));
    // A sprite key holds an index into data->sprites, which leaves -1 free to mean that nothing is
    // shown.
    EXPECT_EQ(swing.slots.at(0).sprite.at(1).value, -1) << "null is no sprite";
    ASSERT_EQ(swing.events.size(), 2u);
    EXPECT_EQ(swing.events[0].name, "a") << "events are put in time order";
}

TEST_F(ArmatureParse, MistakesAreErrorsNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        const char* pointer;  // JSON pointer of the value to set
        json value;
        const char* field;  // what the message names
    };
    // Each row changes one value of the good armature. A pointer may also name a member the base
    // lacks, such as the root's parent or playTimes, which the assignment then adds. The limits
    // come from the base: a key at 2 lies past the duration of 1, and a second sprite key at 0.25
    // falls before the first at 0.5.
    const Case cases[] = {
        {"no bones", "/bones", json::array(), "bones: an armature needs at least one bone"},
        {"a parent listed later", "/bones/0/parent", "arm", "bones[0] \"root\" / parent"},
        {"a bone name used twice", "/bones/1/name", "root", "bones[1] \"root\" / name"},
        {"a number as text", "/bones/1/x", "10", "bones[1] \"arm\" / x: expected a number"},
        {"a slot on no bone", "/slots/0/bone", "leg", "slots[0] \"arm\" / bone: no bone named \"leg\""},
        {"a sprite that is not a path", "/slots/0/sprite", 7, "slots[0] \"arm\" / sprite"},
        {"a size that is not a pair", "/slots/0/size", json::array({1}), "slots[0] \"arm\" / size: expected [x, y]"},
        {"no duration", "/animations/0/duration", 0, "animations[0] \"swing\" / duration"},
        {"negative play count", "/animations/0/playTimes", -2, "animations[0] \"swing\" / playTimes"},
        {"a key after the end", "/animations/0/bones/0/rotation/1/time", 2, "rotation[1] / time"},
        {"keys out of order", "/animations/0/slots/0/sprite/1/time", 0.25, "sprite[1] / time: keys must be in rising"},
        {"a key without a time", "/animations/0/bones/0/rotation/0", json::object({{"value", 3}}),
         "rotation[0] / time: missing"},
        {"a track for no slot", "/animations/0/slots/0/slot", "leg", "slots[0] \"leg\" / slot"},
        {"an event without a name", "/animations/0/events/0", json::object({{"time", 0}}), "events[0] / name: missing"},
        {"bones not a list", "/bones", json::object(), "bones: expected a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, errors[0] could be a message left by an earlier case.
        logLines.clear();
        json armature = goodArmature();
        // Indexing a non-const json by pointer creates a missing last member, so the same line
        // serves both to replace and to add.
        armature[json::json_pointer(c.pointer)] = c.value;
        EXPECT_FALSE(parseArmature(armature, "Test.armature.json"));
        auto errors = lines(log::Level::Error);
        // An assertion that ends the test, since errors[0] is read next.
        ASSERT_FALSE(errors.empty());
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix; the field may stand anywhere in the message.
        EXPECT_EQ(errors[0].rfind("Test.armature.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
    }
}

TEST_F(ArmatureParse, SlipsAreWarningsAndTheArmatureStays) {
    json armature = goodArmature();
    armature["bones"][1]["rotaton"] = 5;
    armature["slots"][0]["sprite"] = "Figure/Missing";
    auto data = parseArmature(armature, "Test.armature.json");
    ASSERT_TRUE(data);
    auto warnings = lines(log::Level::Warning);
    // The order is fixed too: the bone's warning comes before the slot's.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("bones[1] \"arm\": unknown key \"rotaton\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("slots[0] \"arm\" / sprite: no sprite \"Figure/Missing\""), std::string::npos)
        << warnings[1];
    // The missing sprite still gets an entry in the table, with a null sprite, so the slot's index
    // stays valid and users of the entry must check for null.
    EXPECT_EQ(data->sprites.at(data->slots[0].sprite).sprite, nullptr);
}

TEST_F(ArmatureParse, ParsedDataIsSharedUntilTheStoreForgetsTheFile) {
    ArmatureDataPtr first = loadArmatureData("Figure/Figure");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->file, "Figure/Figure.armature.json");
    // Compares the pointers, not the contents: the second load must hand out the same object.
    EXPECT_EQ(loadArmatureData("Figure/Figure"), first);
    ResourceStore::instance().clear();
    // Clearing the store must also end the sharing, or a changed file would go on giving its old
    // data.
    ArmatureDataPtr again = loadArmatureData("Figure/Figure");
    EXPECT_NE(again, first);
    EXPECT_EQ(again->animations.size(), 2u);
    EXPECT_EQ(loadArmatureData("Figure/Nobody"), nullptr);
}

}  // namespace
}  // namespace eng::test
