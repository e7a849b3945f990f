// Drifting clouds and delayed slides.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/effects/cloud_anim.h"
#include "game/effects/do_tween_tool.h"

namespace game {
namespace {

// Runs the cloud and slide components in a bare world stepped by hand, and checks where their
// nodes stand after a known number of frames. The canvas is scaled by 0.01, so 100 layout units
// make one world unit: localPosition reads the first, position the second. Each test begins with a
// frame of zero length, which starts the components without moving time on.
class DecorativeMotionTest : public ::testing::Test {
protected:
    eng::World world;
    eng::Node* canvas = world.createNode("Canvas");
    void SetUp() override { canvas->setLocalScale({0.01f, 0.01f, 1}); }
    // The added half rounds to the nearest frame count, so 0.48 s at 0.02 s gives 24 frames even
    // if the float division lands just below.
    void run(float seconds, float dt = 0.02f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) world.frame(dt);
    }
};

TEST_F(DecorativeMotionTest, CloudsFadeInDriftAndWrapBothWays) {
    struct Case {
        float velocity, startX, expectedAfterWrap;
    };
    // To the right 705 + 10 = 715 comes back at -730; to the left -725 - 10 = -735 comes back at
    // 710.
    for (Case c : {Case{100, 705, -730}, Case{-100, -725, 710}}) {
        eng::Node* cloud = world.createNode("Cloud", canvas);
        cloud->setLocalPosition({c.startX, 200, 0});
        auto* image = cloud->addComponent<eng::Image>();
        cloud->addComponent<CloudAnim>()->volectity = {c.velocity, 0};
        world.frame(0.0f);  // first frame: the fade starts from alpha 0
        EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
        world.frame(0.02f);  // 5 world units a second = 500 layout units: 10 this frame, past the limit
        EXPECT_FLOAT_EQ(cloud->localPosition().x, c.expectedAfterWrap) << c.velocity;
        EXPECT_FLOAT_EQ(cloud->localPosition().y, 200);
        run(3.0f);
        EXPECT_NEAR(image->alpha(), 1.0f, 1e-4);
        cloud->destroy();
    }
}

TEST_F(DecorativeMotionTest, CloudSpeedIsFiveWorldUnitsASecondAtVelocity100) {
    eng::Node* cloud = world.createNode("Cloud", canvas);
    cloud->addComponent<eng::Image>();
    cloud->addComponent<CloudAnim>()->volectity = {100, 0};
    world.frame(0.0f);
    float before = cloud->position().x;
    run(1.0f);
    EXPECT_NEAR(cloud->position().x - before, 5.0f, 1e-3);
}

TEST_F(DecorativeMotionTest, SmoothSlideEndsAfterDelayPlusMoveTime) {
    eng::Node* sign = world.createNode("Sign", canvas);
    sign->setLocalPosition({-600, 0, 0});
    auto* slide = sign->addComponent<DoTweenTool>();
    slide->normalCurrentPosition = {0, 0, 0};
    world.frame(0.0f);
    // 24 frames end at 0.48 s, 26 more at 1.00 s and another 26 at 1.52 s: in the wait, during the
    // move and after its end.
    run(0.48f);
    EXPECT_NEAR(sign->localPosition().x, -600, 1e-3);  // still waiting
    run(0.52f);
    EXPECT_GT(sign->localPosition().x, -600);
    EXPECT_LT(sign->localPosition().x, 0);
    run(0.52f);
    EXPECT_NEAR(sign->localPosition().x, 0, 1e-3);
}

TEST_F(DecorativeMotionTest, OvershootHeadsThirtyPercentPastAndIsHomeAt092T) {
    eng::Node* sign = world.createNode("Sign", canvas);
    sign->setLocalPosition({-100, 0, 0});
    auto* slide = sign->addComponent<DoTweenTool>();
    slide->isShake = true;
    slide->waitTimeToDomove = 0.0f;
    world.frame(0.0f);  // starts; the slide begins on the next frame's routine phase
    // Starts below the sign's own -100, so the first frame already replaces it.
    float peak = -1000;
    for (int i = 0; i < 45; ++i) {  // 0.9 s
        world.frame(0.02f);
        peak = std::max(peak, sign->localPosition().x);
    }
    EXPECT_GT(peak, 5.0f);    // went past home towards +30
    EXPECT_LT(peak, 30.01f);
    EXPECT_GT(sign->localPosition().x, 0.05f) << "not home yet at 0.9 T";
    world.frame(0.02f);  // 0.92 T
    EXPECT_NEAR(sign->localPosition().x, 0, 1e-3) << "home at 0.92 T";
    run(0.1f);
    EXPECT_NEAR(sign->localPosition().x, 0, 1e-3) << "and stays there";
}

}  // namespace
}  // namespace game
