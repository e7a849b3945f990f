// Loops of a single tween: restart and yoyo passes, and endless loops.
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

class TweenLoopTest : public TweenTest {};

TEST_F(TweenLoopTest, PassesRestartOrRunBack) {
    struct Case {
        LoopType type;
        // At 1.25 s the second pass is a quarter done. Restart counts up from 0 again and gives
        // 25, while Yoyo runs back from 100 and gives 75. Two passes leave them at 100 and 0.
        float at1_25, atEnd;
    } cases[] = {
        {LoopType::Restart, 25, 100},
        {LoopType::Yoyo, 75, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        node->setLocalPosition({0, 0, 0});
        int completions = 0;
        tween::moveLocalX(node, 100, 1).ease(Ease::Linear).loops(2, c.type).onComplete([&] { ++completions; });
        run(1.25f);
        EXPECT_NEAR(node->localPosition().x, c.at1_25, 1e-3f);
        EXPECT_EQ(completions, 0);
        run(1.25f);
        EXPECT_FLOAT_EQ(node->localPosition().x, c.atEnd);
        // Completion is reported once after the last pass, not at the end of each one.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenLoopTest, EndlessYoyoKeepsGoingUntilKilled) {
    auto t = tween::scale(node, 2.0f, 0.5f).ease(Ease::Linear).loops(-1, LoopType::Yoyo).id("Pulse");
    run(10.25f);
    EXPECT_TRUE(t.active());
    // 10.25 s is 20.5 passes of 0.5 s. Twenty passes bring the scale back to 1, and half of the
    // next takes it to 1.5.
    EXPECT_NEAR(node->localScale().x, 1.5f, 1e-3f);
    tween::killById("Pulse");
    run(0.5f);
    EXPECT_FALSE(t.active());
    EXPECT_NEAR(node->localScale().x, 1.5f, 1e-3f);
}

TEST_F(TweenLoopTest, LoopsOfNoLengthPlayOnceWithAWarning) {
    int completions = 0;
    // Endless passes of no length would never use up a frame's time, so the loop is dropped with a
    // warning and the tween completes once.
    tween::moveLocalX(node, 7, 0).loops(-1).onComplete([&] { ++completions; });
    world.frame(0.05f);
    EXPECT_FLOAT_EQ(node->localPosition().x, 7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace eng
