// Fades and layers: a fade blends the outgoing and incoming poses by their
// weights and then leaves only the new one; higher layers override just the
// bones they key; groups keep fades on one layer apart.
#include <gtest/gtest.h>

#include "tests/engine/anim/armature_fixture.h"

namespace eng::test {
namespace {

using ArmatureFade = ArmatureScene;

// Wave keys the arm (offset 25 at 0.25 s) but not the body; idle keys the arm
// at -30 and the body's height (2.5 at 0.25 s).
TEST_F(ArmatureFade, FadeInBlendsThenReplacesTheLayersAnimation) {
    struct Case {
        double seconds;
        float arm, bodyY;
    };
    const Case cases[] = {
        {0.25, 20 + 0.5f * 25 + 0.5f * -30, 0.5f * 2.5f},  // halfway: equal weights
        {0.5, 20 - 30, 5},                                  // done: idle alone
        {1.25, 20 - 30, 7.5f},                              // and it stays so
    };
    Armature* a = figure();
    listenTo(a);
    a->play("wave");
    ASSERT_TRUE(a->fadeIn("idle", 0.5f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        runTo(c.seconds);
        EXPECT_FLOAT_EQ(rotationOf(a, "arm"), c.arm);
        EXPECT_FLOAT_EQ(a->boneLocal("body")->y, c.bodyY);
    }
    EXPECT_EQ(a->lastAnimationName(), "idle");
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"breathe@1"})) << "a fading-out animation raises nothing";
}

TEST_F(ArmatureFade, PlayFadesOverTheAnimationsOwnFadeInTime) {
    Armature* a = figure("wave");
    runTo(0.25);
    ASSERT_TRUE(a->play("idle"));  // idle fades in over 0.25 s
    runFor(0.125);
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 20 + 0.5f * 37.5f + 0.5f * -30);
    runFor(0.125);
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), -10);
    EXPECT_EQ(a->slotSprite("head"), "Figure/Head") << "the wave's sprite key went with it";
}

TEST_F(ArmatureFade, AHigherLayerOverridesOnlyTheBonesItKeys) {
    Armature* a = figure("wave");
    listenTo(a);
    runTo(0.125);
    ASSERT_TRUE(a->fadeIn("idle", 0, -1, 1));
    runTo(0.5);
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), -10) << "idle on layer 1 keys the arm";
    EXPECT_FLOAT_EQ(rotationOf(a, "head"), 10) << "the head is still the wave's";
    EXPECT_TRUE(a->slotVisible("sparkle"));
    EXPECT_EQ(heard, (std::vector<std::string>{"raise@0.25"})) << "layer 0 plays on";
}

TEST_F(ArmatureFade, GroupsOnOneLayerDoNotReplaceEachOther) {
    Armature* a = figure("wave");
    listenTo(a);
    runTo(0.125);
    ASSERT_TRUE(a->fadeIn("idle", 0, -1, 0, "breath"));
    runTo(1);  // idle at 0.875 s, just before its "breathe"
    ASSERT_TRUE(a->fadeIn("wave", 0, 1, 0, "breath"));  // replaces idle only
    runTo(2.5);
    // The first wave's second play and the second wave's only play, side by side.
    EXPECT_EQ(heard, (std::vector<std::string>{"raise@0.25", "lower@0.75", "raise@1.25", "raise@1.25", "lower@1.75",
                                               "lower@1.75", "complete wave@2", "complete wave@2"}));
}

}  // namespace
}  // namespace eng::test
