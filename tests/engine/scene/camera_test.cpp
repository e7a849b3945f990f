// The camera's conversions between screen points, the world and canvas layout units, on every
// screen shape: the view is 10.8 world units (1080 layout units) tall whatever the screen.
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include "tests/support/screen_shapes.h"

namespace eng::test {
namespace {

template <class Point>
void expectNear(Point actual, Point expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

struct Expected {
    ScreenShape screen;
    float pixelsPerWorldUnit;
    float canvasWidth;    // layout units
    ScreenPoint worldAt2Minus1;  // the screen point of world (2, -1)
    float canvasLengthOf300Points;
};

// Worked out by hand: pixels per world unit is the height over 10.8, the centre is half the screen.
const Expected kExpected[] = {
    {{1920, 1080}, 100.0f, 1920.0f, {1160.0f, 440.0f}, 300.0f},
    {{1280, 720}, 66.6667f, 1920.0f, {773.3333f, 293.3333f}, 450.0f},
    {{2048, 1536}, 142.2222f, 1440.0f, {1308.4444f, 625.7778f}, 210.9375f},
};

TEST(CameraTest, ConvertsBetweenScreenWorldAndCanvasOnEveryShape) {
    for (const Expected& c : kExpected) {
        SCOPED_TRACE(screenName(c.screen));
        Camera camera;
        camera.setScreenSize(c.screen.width, c.screen.height);
        const ScreenPoint size{static_cast<float>(c.screen.width), static_cast<float>(c.screen.height)};
        EXPECT_NEAR(camera.pixelsPerWorldUnit(), c.pixelsPerWorldUnit, 1e-3f);
        expectNear(camera.canvasSize(), Vec2{c.canvasWidth, 1080});

        expectNear(camera.worldToScreen({2, -1}), c.worldAt2Minus1);
        expectNear(camera.screenToWorld(c.worldAt2Minus1), Vec2{2, -1});
        expectNear(camera.screenToWorld(size * 0.5f), Vec2{0, 0});
        // The top-right pixel corner is the top-right corner of the canvas at scale 0.01.
        expectNear(camera.screenToWorld(size), Vec2{c.canvasWidth * 0.005f, 5.4f});
        expectNear(camera.screenToViewport(size * 0.25f), Vec2{0.25f, 0.25f}, 1e-6f);
        expectNear(camera.viewportToScreen({0.25f, 0.75f}), ScreenPoint{size.x * 0.25f, size.y * 0.75f});

        EXPECT_NEAR(camera.screenToCanvasLength(300), c.canvasLengthOf300Points, 1e-3f);
        EXPECT_NEAR(camera.screenToCanvasLength(static_cast<float>(c.screen.height)), 1080, 1e-3f);
    }
}

// A length dragged on screen, in layout units, is the layout distance the finger covered: what follows
// the finger by that much stays under it.
TEST(CameraTest, AScreenLengthInLayoutUnitsCoversTheSameStretchOfCanvas) {
    for (const ScreenShape& s : kScreenShapes) {
        SCOPED_TRACE(screenName(s));
        Camera camera;
        camera.setScreenSize(s.width, s.height);
        for (float layout : {-300.0f, 75.0f, 1000.0f}) {
            ScreenPoint from = camera.worldToScreen({-1.5f, 2});
            ScreenPoint to = camera.worldToScreen({-1.5f + layout * Camera::kCanvasScale, 2});
            EXPECT_NEAR(camera.screenToCanvasLength(to.x - from.x), layout, 1e-2f) << layout;
            EXPECT_NEAR(to.y, from.y, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace eng::test
