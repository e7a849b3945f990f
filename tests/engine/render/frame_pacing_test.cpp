// Pacing what a window presents: a frame that only ambient motion changes is
// drawn 20 times a second, one where play moves something or drawn while the
// pointer is down at once, and an unchanged frame never; ambient ops may come
// and go without counting as play; a drawn frame shows ambient motion where
// game time has put it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/frame_motion.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

// An upright square op at (x, y), ambient or not.
DrawOp square(float x, float y, bool ambient = false) {
    DrawOp op;
    op.polygon.count = 4;
    const float corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) op.polygon.vertices[i].position = {x + corners[i][0], y + corners[i][1]};
    op.ambient = ambient;
    return op;
}

TEST(FrameMotionTest, AmbientOpsMayChangeComeAndGoButPlayOpsMustStayTheSame) {
    const DrawOp wall = square(0, 0), shopper = square(50, 50), cloud = square(20, 5, true);
    struct Case {
        const char* what;
        std::vector<DrawOp> now, last;
        FrameMotion expected;
    } cases[] = {
        {"the same frame", {wall, cloud, shopper}, {wall, cloud, shopper}, FrameMotion::none},
        {"a cloud moved", {wall, square(21, 5, true), shopper}, {wall, cloud, shopper}, FrameMotion::ambient},
        {"a bubble came", {wall, cloud, square(5, 5, true), shopper}, {wall, cloud, shopper}, FrameMotion::ambient},
        {"a bubble went", {wall, shopper}, {wall, cloud, shopper}, FrameMotion::ambient},
        {"the shopper moved", {wall, cloud, square(51, 50)}, {wall, cloud, shopper}, FrameMotion::play},
        {"the shopper moved with a cloud", {wall, square(21, 5, true), square(51, 50)}, {wall, cloud, shopper},
         FrameMotion::play},
        {"a panel came", {wall, cloud, shopper, square(0, 0)}, {wall, cloud, shopper}, FrameMotion::play},
        {"a panel went", {wall, cloud}, {wall, cloud, shopper}, FrameMotion::play},
        {"two swapped places", {shopper, cloud, wall}, {wall, cloud, shopper}, FrameMotion::play},
        {"a cloud moved as play", {wall, square(21, 5), shopper}, {wall, cloud, shopper}, FrameMotion::play},
    };
    for (const Case& c : cases) EXPECT_EQ(motionBetween(c.now, c.last), c.expected) << c.what;
}

class FramePacingTest : public RenderScene {
protected:
    static constexpr float kStep = 1.0f / 60;

    Image* cloud = nullptr;
    Image* walker = nullptr;
    float cloudStep = 5;  // layout units a frame

    void SetUp() override {
        RenderScene::SetUp();
        renderer.setSkipUnchangedFrames(true);
        renderer.setPaceAmbientMotion(true);
        picture("Sky", nullptr, {0, 0}, {1920, 1080}, "Square", kBlueTint);
        cloud = picture("Cloud", nullptr, {-600, 200}, {150, 100}, "Square", Color::white());
        cloud->node().setAmbientMotion(true);
        walker = picture("Walker", nullptr, {0, -300}, {100, 100}, "Square", kRedTint);
    }

    // Runs `frames` frames at 60 Hz, the cloud drifting `cloudStep` a frame and, when asked, the
    // walker walking 5 units a frame; true for each frame that was drawn.
    std::vector<bool> run(int frames, bool walk = false) {
        std::vector<bool> drawn;
        for (int i = 0; i < frames; ++i) {
            world.frame(kStep);
            drift(cloud, cloudStep);
            if (walk) drift(walker, 5);
            drawn.push_back(renderer.draw(world));
        }
        return drawn;
    }
    static void drift(Image* image, float units) {
        Vec3 p = image->node().localPosition();
        image->node().setLocalPosition({p.x + units, p.y, p.z});
    }
    static int count(const std::vector<bool>& drawn) {
        int n = 0;
        for (bool d : drawn) n += d;
        return n;
    }
};

TEST_F(FramePacingTest, AmbientMotionAloneIsDrawnEveryThirdFrameTwentyTimesASecond) {
    run(1);  // the first frame
    std::vector<bool> drawn = run(120);
    EXPECT_EQ(count(drawn), 40) << "two seconds at 20 frames a second";
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], i % 3 == 2) << "frame " << i;
    EXPECT_EQ(renderer.drawnFrames().held, 80u);
}

TEST_F(FramePacingTest, WithoutPacingEveryChangedFrameIsDrawn) {
    renderer.setPaceAmbientMotion(false);
    run(1);
    EXPECT_EQ(count(run(120)), 120);
}

TEST_F(FramePacingTest, ADrawnFrameShowsTheCloudWhereGameTimeHasPutItNow) {
    cloudStep = 20;
    run(1);  // the cloud's left edge drawn at -675 + 20
    std::vector<bool> drawn = run(3);
    ASSERT_EQ(drawn, (std::vector<bool>{false, false, true}));
    // Three steps later it is at -595: the sky shows where the cloud was when last drawn.
    EXPECT_TRUE(pixelAt({-625, 200}).near(kBlue, 2)) << pixelAt({-625, 200});
    EXPECT_TRUE(pixelAt({-570, 200}).near({255, 255, 255}, 2)) << pixelAt({-570, 200});
}

TEST_F(FramePacingTest, PlayMotionIsDrawnEveryFrameFromItsFirst) {
    run(1);
    run(4);  // the last drawn frame was one ago: an ambient turn is not due
    std::vector<bool> walking = run(30, true);
    EXPECT_EQ(count(walking), 30);
    std::vector<bool> after = run(6);
    EXPECT_EQ(after, (std::vector<bool>{false, false, true, false, false, true})) << "back to the gentle rate";
}

TEST_F(FramePacingTest, AmbientMotionIsDrawnEveryFrameWhileThePointerIsDown) {
    run(1);
    ScreenPoint at{10, 10};
    world.pointer().down(at);
    std::vector<bool> held = run(20);
    EXPECT_EQ(count(held), 20);
    world.pointer().up(at);
    EXPECT_EQ(run(7), (std::vector<bool>{true, false, false, true, false, false, true}))
        << "the frame the finger lifts, then the gentle rate";
}

TEST_F(FramePacingTest, BubblesComingAndGoingAreAmbient) {
    run(1);
    for (int i = 0; i < 60; ++i) {
        world.frame(kStep);
        // A bubble a frame under the cloud, the oldest gone once five are up.
        picture("Bubble", &cloud->node(), {0, static_cast<float>(i)}, {20, 20}, "Square", kGreenTint);
        if (cloud->node().childCount() > 5) cloud->node().child(0)->destroy();
        renderer.draw(world);
    }
    EXPECT_EQ(renderer.drawnFrames().held, 40u);
}

TEST_F(FramePacingTest, NothingMovingDrawsNothing) {
    run(1);
    for (int i = 0; i < 30; ++i) {
        world.frame(kStep);
        EXPECT_FALSE(renderer.draw(world)) << "frame " << i;
    }
    EXPECT_EQ(renderer.drawnFrames().held, 0u);
    EXPECT_EQ(renderer.drawnFrames().unchanged, 30u);
}

}  // namespace
}  // namespace eng::test
