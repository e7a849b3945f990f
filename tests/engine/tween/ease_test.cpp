// Easing curves: known values, exact ends through a real tween, and the default.
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

class TweenEaseTest : public TweenTest {};

TEST_F(TweenEaseTest, CurvesHaveTheirKnownValues) {
    // The values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and at
    // 0.75 it mirrors that as 1 - 0.125 = 0.875. OutBounce is at 1 where its first arc lands, at 1
    // / 2.75.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutBack, 0.5f, 1.08770f},  // overshoots before settling
        {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST_F(TweenEaseTest, EveryEaseStartsAndEndsExactlyOnItsValues) {
    // The loop takes the eases as consecutive numbers up to InOutBounce, so one added after that
    // would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        node->setLocalPosition({0.1f, 0, 0});
        tween::moveLocalX(node, 0.3f, 0.5f).ease(static_cast<Ease>(e)).delay(0.05f);
        world.frame(0.05f);  // starts with 0 s played
        // The comparison is exact on purpose. Neither 0.1f nor 0.3f is a round binary number, so
        // an end value worked out from start plus difference could be slightly off.
        EXPECT_EQ(node->localPosition().x, 0.1f);
        run(0.5f);
        EXPECT_EQ(node->localPosition().x, 0.3f);
    }
}

TEST_F(TweenEaseTest, UnchosenEaseIsTheDefaultOutQuad) {
    static_assert(kDefaultEase == Ease::OutQuad);
    tween::moveLocalX(node, 100, 1);
    run(0.5f);
    // OutQuad has covered 0.75 of the way at half time, where a linear tween would be at 50.
    EXPECT_NEAR(node->localPosition().x, 75, 1e-3f);
}

}  // namespace
}  // namespace eng
