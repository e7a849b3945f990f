// Sequences: children start where the one before ended, entries hit their
// times even within one long frame, callbacks run in time order, loops
// restart cleanly and carry the leftover time.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

// Builds sequences on the fixture's node, steps the world by exact amounts of game time, then
// checks the node's transform or the journal. Callbacks made by note() append to one shared
// journal, so its order shows the order of events across children, nested sequences and separate
// sequences. A sequence is put together before the first frame runs, since that frame starts it
// and closes it to additions. run() cuts time into small frames, while longFrame() makes one step
// cross many events at once.
class TweenSequenceTest : public TweenTest {
protected:
    // A callback that notes `label` in the journal.
    std::function<void()> note(std::string label) {
        // The label is copied into the callback, because it runs in a later frame when the
        // parameter is gone.
        return [this, label] { journal.push_back(label); };
    }
    std::vector<std::string> journal;
};

TEST_F(TweenSequenceTest, EachChildStartsFromWhereThePreviousOneEnded) {
    tween::sequence(node)
        .append(tween::moveLocalX(node, 100, 1).ease(Ease::Linear))
        .append(tween::moveLocalX(node, 300, 1).ease(Ease::Linear));
    // Checks fall at 0.5, 1.5 and 2.0 s. At 1.5 s the second move is halfway from 100 to 300,
    // giving 200; starting from the node's original 0 it would give 150.
    run(0.5f);
    EXPECT_NEAR(node->localPosition().x, 50, 1e-3f);
    run(1.0f);
    EXPECT_NEAR(node->localPosition().x, 200, 1e-3f);
    run(0.5f);
    EXPECT_FLOAT_EQ(node->localPosition().x, 300);
}

TEST_F(TweenSequenceTest, OneLongFrameFiresEverythingPassedInTimeOrder) {
    // The callback at 0.3 pushes the end of the sequence to 0.3, so the move runs from 0.3 to 0.8.
    // The inserted scale runs from 0.2 to 0.6 and leaves the end alone, so the interval reaches
    // 1.8.
    tween::sequence(node)
        .insertCallback(0.3f, note("callback at 0.3"))
        .append(tween::moveLocalX(node, 10, 0.5f).onComplete(note("move ends at 0.8")))  // after the callback
        .insert(0.2f, tween::scaleX(node, 2, 0.4f).onComplete(note("scale ends at 0.6")))
        .appendInterval(1.0f)
        .appendCallback(note("callback at 1.8"))
        .insertCallback(0.0f, note("callback at 0"))
        .onComplete(note("sequence done"));
    longFrame(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"callback at 0", "callback at 0.3", "scale ends at 0.6",
                                                 "move ends at 0.8", "callback at 1.8", "sequence done"}));
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
    EXPECT_FLOAT_EQ(node->localScale().x, 2);
}

TEST_F(TweenSequenceTest, CallbacksRunInTheFrameThatReachesTheirTime) {
    tween::sequence(node).appendInterval(0.3f).appendCallback(note("a")).appendInterval(0.2f).appendCallback(note("b"));
    run(0.25f);
    EXPECT_TRUE(journal.empty());
    run(0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    run(0.15f);
    EXPECT_EQ(journal.size(), 1u);
    run(0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenSequenceTest, ChildDelayCountsAsPartOfItsPlace) {
    tween::sequence(node)
        .append(tween::moveLocalX(node, 10, 0.5f).delay(0.5f))
        .appendCallback(note("after"));
    // Delay and move together take 1.0 s. At 0.45 s the move is still waiting; at 1.05 s the
    // callback placed at 1.0 has run.
    run(0.45f);
    EXPECT_FLOAT_EQ(node->localPosition().x, 0);
    EXPECT_TRUE(journal.empty());
    run(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
}

TEST_F(TweenSequenceTest, RestartLoopsCarryLeftoverTimeAcrossTheSeam) {
    tween::sequence(node).append(tween::moveLocalX(node, 100, 1).ease(Ease::Linear)).loops(-1);
    // Frames of 0.3 s: 0.3, 0.6, 0.9, then 1.2 is 0.2 into the second pass.
    run(1.2f, 0.3f);
    // Dropping the 0.2 s left over at the seam would leave x at 0 instead of 20.
    EXPECT_NEAR(node->localPosition().x, 20, 1e-3f);
}

TEST_F(TweenSequenceTest, RestartPutsLaterChildrenBackToTheirStartValues) {
    tween::sequence(node)
        .append(tween::moveLocalX(node, 100, 1).ease(Ease::Linear))
        .append(tween::scaleX(node, 2, 1).ease(Ease::Linear))
        .loops(2);
    // One pass lasts 2 s. The first pass left the scale at 2, so reading 1 here proves that the
    // restart also resets children whose turn has not come.
    run(2.1f);  // 0.1 s into the second pass; the scale has not been reached yet
    EXPECT_NEAR(node->localPosition().x, 10, 1e-3f);
    EXPECT_FLOAT_EQ(node->localScale().x, 1);
    run(2.0f);
    EXPECT_FLOAT_EQ(node->localPosition().x, 100);
    EXPECT_FLOAT_EQ(node->localScale().x, 2);
}

TEST_F(TweenSequenceTest, CountedLoopsRunTheirCallbacksOncePerPass) {
    tween::sequence(node)
        .append(tween::moveLocalX(node, 5, 0.25f).onComplete(note("move")))
        .appendCallback(note("tick"))
        .loops(3)
        .onComplete(note("done"));
    // A pass takes 0.25 s, so 0.6 s holds two passes and 0.1 s of the third. The sequence's own
    // onComplete waits for the last pass.
    longFrame(0.6f);  // two passes and a bit in one frame
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "tick", "move", "tick"}));
    run(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "tick", "move", "tick", "move", "tick", "done"}));
}

TEST_F(TweenSequenceTest, EndlessLoopKeepsGoingUntilKilledById) {
    int ticks = 0;
    tween::sequence(node).appendInterval(0.5f).appendCallback([&] { ++ticks; }).loops(-1).id("Blink");
    run(10.0f);
    // One tick every 0.5 s gives 20 in 10 s, and the count must stay there after the kill.
    EXPECT_EQ(ticks, 20);
    EXPECT_TRUE(tween::isTweeningId("Blink"));
    EXPECT_EQ(tween::killById("Blink"), 1);
    run(2.0f);
    EXPECT_EQ(ticks, 20);
    EXPECT_FALSE(tween::isTweeningId("Blink"));
    EXPECT_EQ(activeTweens(), 0u);
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInItsPlace) {
    // The inner sequence is appended before any frame runs, so it plays as a child and not by
    // itself.
    auto inner = tween::sequence(node).appendCallback(note("inner start")).appendInterval(0.5f).appendCallback(
        note("inner end"));
    tween::sequence(node).appendCallback(note("outer start")).append(inner).appendCallback(note("outer end"));
    longFrame(1.0f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(TweenSequenceTest, AdditionsAfterTheStartAreRefusedAndTheTweenRunsOnItsOwn) {
    auto seq = tween::sequence(node).appendInterval(1.0f);
    // This single frame starts the sequence, which makes the append below too late.
    world.frame(0.05f);
    seq.append(tween::moveLocalX(node, 10, 0.2f));
    EXPECT_EQ(warnings.size(), 1u);
    run(0.2f);
    // Only 0.25 s of the 1 s interval has passed, so a move queued behind it would still be at 0.
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
}

TEST_F(TweenSequenceTest, ATweenJoinsOnlyOneSequence) {
    auto move = tween::moveLocalX(node, 10, 0.2f);
    auto first = tween::sequence(node).append(move);
    tween::sequence(node).append(move).appendCallback(note("second"));
    EXPECT_EQ(warnings.size(), 1u);
    // The first sequence owns the move, so this callback lands at 0.2 s. The second one was
    // refused the move and holds just a callback at time 0, which is why it is noted first.
    first.appendCallback(note("first"));
    run(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first"}));
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
}

}  // namespace
}  // namespace eng
