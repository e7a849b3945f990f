// Playback: keyframes sampled at their times through the bone chain, frame
// events once per play in time order, "complete" after the last play only,
// play counts, time scale and stop.
#include <gtest/gtest.h>

#include "engine/automation/dump.h"
#include "tests/engine/anim/armature_fixture.h"

namespace eng::test {
namespace {

using ArmaturePlay = ArmatureScene;

TEST_F(ArmaturePlay, BeforeAnyAnimationTheSetupPoseShows) {
    Armature* a = figure();
    step();
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 20);
    EXPECT_EQ(a->slotSprite("head"), "Figure/Head");
    EXPECT_TRUE(a->slotVisible("body"));
    EXPECT_FALSE(a->slotVisible("sparkle"));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->animationNames(), (std::vector<std::string>{"wave", "idle"}));
}

// Arm: setup 20 plus keys 0 -> 50 -> 0; head: stepped 0, 10 from 0.5; sparkle shown 0.25..0.75.
TEST_F(ArmaturePlay, KeyframesAreSampledAtTheirTimes) {
    struct Case {
        double seconds;
        float arm, head;
        bool sparkle;
    };
    const Case cases[] = {
        {0.125, 32.5f, 0, false},  // a quarter of the way up
        {0.25, 45, 0, true},       // halfway up; the sparkle appears
        {0.5, 70, 10, true},       // top key; the stepped head jumps
        {0.75, 45, 10, false},     // halfway down, the head held
        {1.25, 45, 0, true},       // the second play, at 0.25 again
    };
    Armature* a = figure("wave");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        runTo(c.seconds);
        EXPECT_FLOAT_EQ(rotationOf(a, "arm"), c.arm);
        EXPECT_FLOAT_EQ(rotationOf(a, "head"), c.head);
        EXPECT_EQ(a->slotVisible("sparkle"), c.sparkle);
        EXPECT_EQ(a->slotSprite("head"), "Figure/HeadSmile");
    }
}

// A slot shown or hidden by the game stays so through any animation, even one that keys it (the
// sparkle's keys say hidden before 0.25 s and shown at 0.5 s); an unknown slot is refused.
TEST_F(ArmaturePlay, ASlotShownOrHiddenByTheGameStaysSoWhateverPlays) {
    Armature* a = figure("wave");
    step();
    ASSERT_TRUE(a->setSlotShown("sparkle", true));
    ASSERT_TRUE(a->setSlotShown("body", false));
    EXPECT_FALSE(a->setSlotShown("cape", true));
    for (double t : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        runTo(t);
        EXPECT_TRUE(a->slotVisible("sparkle"));
        EXPECT_FALSE(a->slotVisible("body"));
        EXPECT_TRUE(a->slotVisible("head")) << "the others as the animation says";
    }
    ASSERT_TRUE(a->setSlotShown("sparkle", false));
    runTo(1.0);
    EXPECT_FALSE(a->slotVisible("sparkle")) << "the last word counts";
}

TEST_F(ArmaturePlay, BonesFollowTheirParents) {
    Armature* a = figure("idle");
    runTo(0.5);  // body raised by 5 and stretched to 1.025 in y
    auto body = a->boneLocal("body");
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->y, 5);
    EXPECT_FLOAT_EQ(body->scaleY, 1.025f);
    auto head = a->boneWorld("head");
    ASSERT_TRUE(head);
    Vec2 neck = head->apply({0, 0});
    EXPECT_NEAR(neck.x, 0, 1e-4);
    EXPECT_NEAR(neck.y, 5 + 160 * 1.025f, 1e-3);
    // The arm, at setup 20 - 30 degrees, points a little down from its shoulder.
    Vec2 hand = a->boneWorld("arm")->apply({100, 0});
    EXPECT_NEAR(hand.x, 50 + 100 * std::cos(degToRad(-10)), 1e-3);
    EXPECT_NEAR(hand.y, 5 + 120 * 1.025f + 100 * std::sin(degToRad(-10)) * 1.025f, 1e-3);
    EXPECT_FALSE(a->boneWorld("tail"));
}

TEST_F(ArmaturePlay, FrameEventsFireOncePerPlayAndCompleteAfterTheLast) {
    Armature* a = figure("wave");  // two plays of 1 s
    listenTo(a);
    runTo(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"raise@0.25", "lower@0.75", "raise@1.25", "lower@1.75", "complete wave@2"}));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 20) << "the last frame holds";
    EXPECT_EQ(a->lastAnimationName(), "wave");
}

TEST_F(ArmaturePlay, ALongStepRaisesEveryEventItPassesInOrder) {
    Armature* a = figure("wave");
    a->timeScale = 16;  // one frame is a whole play
    listenTo(a);
    step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"raise@0.0625", "lower@0.0625", "raise@0.125", "lower@0.125",
                                               "complete wave@0.125"}));
}

TEST_F(ArmaturePlay, PlayCountsComeFromTheCallOrTheAnimation) {
    struct Case {
        const char* animation;
        int playTimes;
        double completedAt;  // seconds after the start, or -1 for never
        int frameEvents;     // raised in 5 s
    };
    const Case cases[] = {
        {"wave", -1, 2, 4},   // its own: 2 plays
        {"wave", 1, 1, 2},
        {"wave", 3, 3, 6},
        {"wave", 0, -1, 10},  // forever
        {"idle", -1, -1, 3},  // its own: forever; "breathe" at 1, 3 and 5 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " x" + std::to_string(c.playTimes));
        Armature* a = figure();
        double start = now(), completedAt = -1;
        int frameEvents = 0;
        a->addListener([&](const ArmatureEvent& e) {
            if (e.type == ArmatureEvent::kComplete) {
                EXPECT_EQ(completedAt, -1) << "complete twice";
                completedAt = now() - start;
            } else {
                ++frameEvents;
            }
            EXPECT_EQ(e.animation, c.animation);
        });
        ASSERT_TRUE(a->play(c.animation, c.playTimes));
        runFor(5);
        EXPECT_EQ(completedAt, c.completedAt);
        EXPECT_EQ(frameEvents, c.frameEvents);
        EXPECT_EQ(a->isPlaying(), c.completedAt < 0);
        a->node().destroy();
    }
}

TEST_F(ArmaturePlay, TimeScaleSetsTheSpeedAndZeroHolds) {
    Armature* a = figure("wave");
    a->timeScale = 0.5f;
    runTo(0.5);  // 0.25 s of animation
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 45);
    a->timeScale = 0;
    runFor(0.5);
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 45);
    world.clock().setTimeScale(2);  // the game's own scale counts too
    a->timeScale = 2;
    step();  // 1/16 s x 2 x 2
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 70);
}

TEST_F(ArmaturePlay, StopHoldsThePoseAndRaisesNothingMore) {
    Armature* a = figure("wave");
    listenTo(a);
    runTo(0.125);
    a->stop();
    runFor(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 32.5f);
    ASSERT_TRUE(a->play("wave"));
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(rotationOf(a, "arm"), 20) << "a new play starts from its start";
}

TEST_F(ArmaturePlay, DumpsShowTheCurrentAnimation) {
    Armature* a = figure("idle");
    EXPECT_EQ(dumpFields(*a)["currentAnimation"], "");
    step();
    nlohmann::json f = dumpFields(*a);
    EXPECT_EQ(f["currentAnimation"], "idle");
    EXPECT_EQ(f["armature"], "Figure/Figure");
}

}  // namespace
}  // namespace eng::test
