// Scale shakes: bounded by their strength, back exactly at the start, shaped
// by vibrato and randomness, and reproducible from the world's seed.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

class TweenShakeTest : public TweenTest {
protected:
    // The xy scale offsets of a 0.5 s shake, sampled every 10 ms.
    static std::vector<Vec2> shake(World& w, Node* n, float strength, int vibrato, float randomness) {
        Vec3 start = n->localScale();
        tween::shakeScale(n, 0.5f, strength, vibrato, randomness);
        std::vector<Vec2> offsets;
        for (int i = 0; i < 50; ++i) {
            w.frame(0.01f);
            offsets.push_back((n->localScale() - start).xy());
        }
        return offsets;
    }
};

TEST_F(TweenShakeTest, StaysWithinStrengthAndEndsExactlyAtTheStartScale) {
    node->setLocalScale({2, 3, 1});
    auto offsets = shake(world, node, 0.2f, 10, 90);
    float largest = 0;
    for (Vec2 o : offsets) largest = std::max(largest, o.length());
    EXPECT_LE(largest, 0.2f + 1e-5f);
    EXPECT_GT(largest, 0.1f);  // it does shake
    EXPECT_EQ(node->localScale(), (Vec3{2, 3, 1}));
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(TweenShakeTest, NoRandomnessShakesAlongOneLineVibratoTimes) {
    auto offsets = shake(world, node, 0.3f, 5, 0);
    Vec2 axis = *std::max_element(offsets.begin(), offsets.end(),
                                  [](Vec2 a, Vec2 b) { return a.length() < b.length(); });
    int crossings = 0;
    float lastSide = 0;
    for (Vec2 o : offsets) {
        EXPECT_NEAR(axis.x * o.y - axis.y * o.x, 0, 1e-4f);  // on the line
        float side = axis.x * o.x + axis.y * o.y;
        if (std::abs(side) < 1e-6f) continue;
        if (lastSide != 0 && (side > 0) != (lastSide > 0)) ++crossings;
        lastSide = side;
    }
    EXPECT_EQ(crossings, 4);  // five swings, alternating sides
}

TEST_F(TweenShakeTest, YoyoShakeRetracesItsPath) {
    // Forward passes step from segment to segment; the way back jumps about.
    Vec3 start = node->localScale();
    tween::shakeScale(node, 0.5f, 0.2f, 10, 90).loops(2, LoopType::Yoyo);
    std::vector<Vec2> offsets;
    for (int i = 0; i < 100; ++i) {
        world.frame(0.01f);
        offsets.push_back((node->localScale() - start).xy());
    }
    for (int i = 0; i < 49; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(offsets[i].x, offsets[98 - i].x, 1e-4f);
        EXPECT_NEAR(offsets[i].y, offsets[98 - i].y, 1e-4f);
    }
}

TEST_F(TweenShakeTest, SameSeedShakesTheSameWay) {
    auto shakeWithSeed = [](uint32_t seed) {
        World w;
        w.random().seed(seed);
        return shake(w, w.createNode("n"), 0.2f, 10, 90);
    };
    auto first = shakeWithSeed(7);
    auto again = shakeWithSeed(7);
    auto other = shakeWithSeed(8);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], again[i]);
    }
    EXPECT_NE(first[10], other[10]);
}

}  // namespace
}  // namespace eng
