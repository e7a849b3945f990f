// Routines and delayed calls: timing, ownership and safety.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace eng {
namespace {

// Steps a World frame by frame and checks when routines resume and what ends them early.
// startRoutine runs a body up to its first wait, and later frames resume it once that wait is
// over. The journal and local counters record what ran, while the world's routine count shows that
// finished and cancelled routines are dropped.
struct Owner : Component {
    ENG_COMPONENT(Owner)
};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before world so that it is destroyed after it, since routines held there write to
    // it.
    std::vector<std::string> journal;
    World world;
    Owner* owner = world.createNode("owner")->addComponent<Owner>();

    void step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
    // A member coroutine keeps the fixture's this pointer across its waits, so the fixture has to
    // outlive it.
    Routine script() {
        journal.push_back("begin");
        co_await wait(0.25f);
        journal.push_back("after wait");
        co_await nextFrame();
        journal.push_back("after frame");
    }
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenResumesWhenDue) {
    owner->startRoutine(script());
    EXPECT_EQ(journal, std::vector<std::string>{"begin"});
    step(2);  // t = 0.2
    EXPECT_EQ(journal.size(), 1u);
    step(1);  // t = 0.3 >= 0.25
    EXPECT_EQ(journal.back(), "after wait");
    step(1);
    EXPECT_EQ(journal.back(), "after frame");
    // One more frame passes before the count is read, so the check does not depend on removal in
    // the very frame the routine ends.
    step(1);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, DelayedCallFiresOnceAtItsTime) {
    int calls = 0;
    owner->startRoutine(delayedCall(1.5f, [&] { ++calls; }));
    step(14);  // 1.4 s
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);
    step(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DelayedCallWithoutActionJustEnds) {
    owner->startRoutine(delayedCall(0.1f, nullptr));
    step(3);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, NothingRunsAfterTheOwnerIsDestroyed) {
    int calls = 0;
    owner->startRoutine(delayedCall(0.5f, [&] { ++calls; }));
    owner->startRoutine(script());
    step(1);
    // Only 0.1 s has passed, so both routines are still waiting, for 0.5 s and 0.25 s.
    owner->node().destroy();
    step(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"begin"});
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, OwnerComponentDestroyedAloneEndsItsRoutines) {
    int calls = 0, siblingCalls = 0;
    // A second Owner on the same node shows that routines belong to a component and not to its
    // node.
    Owner* sibling = owner->node().addComponent<Owner>();
    owner->startRoutine(delayedCall(0.2f, [&] { ++calls; }));
    sibling->startRoutine(delayedCall(0.2f, [&] { ++siblingCalls; }));
    owner->destroy();
    step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(siblingCalls, 1) << "the same call of a live component on the same node runs";
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerStopsCleanly) {
    // Owner and journal are parameters, not captures: a coroutine copies its parameters into its
    // own frame, while captures stay in the lambda object.
    auto selfDestruct = [](Owner* o, std::vector<std::string>& j) -> Routine {
        co_await wait(0.1f);
        j.push_back("destroying");
        o->node().destroy();
        // The routine survives the rest of its current step and ends at this suspension, because
        // its owner is gone.
        co_await nextFrame();
        j.push_back("never");
    };
    owner->startRoutine(selfDestruct(owner, journal));
    step(5);
    EXPECT_EQ(journal, std::vector<std::string>{"destroying"});
}

TEST_F(RoutineTest, RoutinesStartedFromARoutineRunTheirFirstStepAtOnce) {
    auto inner = [](std::vector<std::string>& j) -> Routine {
        j.push_back("inner begin");
        co_await nextFrame();
        j.push_back("inner end");
    };
    auto outer = [&](Owner* o) -> Routine {
        co_await nextFrame();
        for (int i = 0; i < 50; ++i) o->startRoutine(inner(journal));  // grows the list mid-update
        journal.push_back("outer end");
    };
    owner->startRoutine(outer(owner));
    step(1);
    // 50 first steps plus "outer end" make 51, so no inner routine was resumed in the frame that
    // started it. The next frame adds 50 endings, giving 101.
    EXPECT_EQ(journal.size(), 51u);
    EXPECT_EQ(journal.back(), "outer end");
    step(1);
    EXPECT_EQ(journal.size(), 101u);
}

TEST_F(RoutineTest, WaitsCountScaledGameTime) {
    int calls = 0;
    world.clock().setTimeScale(0.5f);
    owner->startRoutine(delayedCall(1.0f, [&] { ++calls; }));
    // Each 0.1 s frame counts as 0.05 s at half speed, so the twentieth frame reaches 1.0 s.
    step(19);  // 0.95 s of game time
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    bool open = false;
    // The body reads its captures through the lambda object, so gate has to stay alive while the
    // routine waits.
    auto gate = [&]() -> Routine {
        co_await waitUntil([&] { return open; });
        journal.push_back("through");
    };
    owner->startRoutine(gate());
    step(3);
    EXPECT_TRUE(journal.empty());
    open = true;
    step(1);
    EXPECT_EQ(journal, std::vector<std::string>{"through"});
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    auto thrower = []() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("boom");
    };
    int calls = 0;
    owner->startRoutine(thrower());
    owner->startRoutine(delayedCall(0.3f, [&] { ++calls; }));
    step(5);
    // The exception is turned into a log entry and does not leave frame(), so the other routine
    // still reaches its 0.3 s.
    EXPECT_EQ(calls, 1);
    auto logs = world.events().ofType("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back()["text"].get<std::string>().find("boom"), std::string::npos);
}

}  // namespace
}  // namespace eng
