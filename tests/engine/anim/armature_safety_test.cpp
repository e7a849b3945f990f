// Bad names and listeners that pull the rug: a missing animation or armature
// is logged and changes nothing; listeners may destroy the node, replace the
// animation or change the listener list while events go out; listeners go
// with their component.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "tests/engine/anim/armature_fixture.h"

namespace eng::test {
namespace {

using ArmatureSafety = ArmatureScene;

bool mentions(const std::string& line, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (line.find(w) == std::string::npos) return false;
    return true;
}

TEST_F(ArmatureSafety, AMissingAnimationIsLoggedAndChangesNothing) {
    Armature* a = figure("wave");
    runTo(0.25);
    logLines.clear();
    EXPECT_FALSE(a->play("jump"));
    EXPECT_FALSE(a->fadeIn("jump", 0.5f, -1, 1));
    auto warnings = lines(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& w : warnings) EXPECT_TRUE(mentions(w, {"Figure/Figure", "\"jump\""})) << w;
    EXPECT_EQ(a->lastAnimationName(), "wave");
    EXPECT_FALSE(a->hasAnimation("jump"));
    runTo(0.5);
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 70) << "the wave plays on";
}

TEST_F(ArmatureSafety, AnArmatureThatCannotLoadIsLoggedAndDrawsNothing) {
    struct Case {
        const char* path;
        std::initializer_list<const char*> errorWords;  // of the file's own error, if any
    };
    const Case cases[] = {
        {"Figure/Nobody", {}},
        {"Broken", {"Broken.armature.json", "bones[1] \"arm\" / parent", "\"shoulder\""}},
        {"Malformed", {"Malformed.armature.json", "malformed JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        logLines.clear();
        Armature* a = figure("wave", c.path);
        step();
        EXPECT_FALSE(a->play("wave"));
        step();
        auto errors = lines(log::Level::Error);
        if (c.errorWords.size() > 0) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(mentions(errors[0], c.errorWords)) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        auto warnings = lines(log::Level::Warning);
        ASSERT_EQ(warnings.size(), 3u) << "could not be loaded; the field's animation; the play call";
        for (const std::string& w : warnings) EXPECT_TRUE(mentions(w, {"Figure", c.path})) << w;
        EXPECT_FALSE(a->boneLocal("root"));
        EXPECT_FALSE(a->isPlaying());
        EXPECT_TRUE(a->animationNames().empty());
        a->node().destroy();
    }
}

TEST_F(ArmatureSafety, AListenerMayDestroyTheNode) {
    Armature* a = figure("wave");
    a->timeScale = 16;  // "raise" and "lower" in one frame
    a->addListener([a](const ArmatureEvent&) { a->node().destroy(); });
    listenTo(a);
    step(3);
    EXPECT_TRUE(heard.empty()) << "nothing after the node went, not even the same event";
    EXPECT_EQ(world.findByName("Figure"), nullptr);
}

TEST_F(ArmatureSafety, AListenerMayReplaceTheAnimation) {
    Armature* a = figure("wave");
    a->timeScale = 16;  // a second a frame
    a->addListener([a](const ArmatureEvent& e) {
        if (e.name == "raise") a->play("idle", 1);
    });
    listenTo(a);
    step(3);
    // The replaced wave's "lower" of the same frame is dropped; idle runs 2 s.
    EXPECT_EQ(heard, (std::vector<std::string>{"raise@0.0625", "breathe@0.125", "complete idle@0.1875"}));
    EXPECT_EQ(a->lastAnimationName(), "idle");
}

TEST_F(ArmatureSafety, ListenersChangedWhileAnEventGoesOut) {
    Armature* a = figure("wave");
    std::vector<std::string> calls;
    int second = 0;
    int first = a->addListener([&](const ArmatureEvent& e) {
        calls.push_back("first " + e.name);
        a->removeListener(first);
        a->removeListener(second);
        a->addListener([&](const ArmatureEvent& later) { calls.push_back("added " + later.name); });
    });
    second = a->addListener([&](const ArmatureEvent& e) { calls.push_back("second " + e.name); });
    runTo(0.75);
    // The removed ones hear no more; the added one hears from the next event on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first raise", "added lower"}));
    EXPECT_EQ(a->addListener(nullptr), 0);
}

TEST_F(ArmatureSafety, ListenersGoWithTheirComponent) {
    auto token = std::make_shared<int>(0);
    Armature* a = figure("wave");
    a->addListener([token](const ArmatureEvent&) {});
    step();
    a->node().destroy();
    step();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(ArmatureSafety, TemplatesCanNameIt) {
    registerEngineComponents();
    auto made = ComponentRegistry::instance().create("Armature");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->typeName(), "Armature");
}

}  // namespace
}  // namespace eng::test
