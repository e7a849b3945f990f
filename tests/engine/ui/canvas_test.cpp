// The canvas follows the screen's shape.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/scene/rect_size.h"
#include "engine/ui/screen_anchor.h"

namespace eng {
namespace {

// Pins how a screen size in pixels becomes layout units, for the canvas, for plain lengths and for
// an anchored button. The canvas is 1080 units tall and 1080 times the screen's aspect wide, but
// at least 1440, the 4:3 width. Tests that involve components resize the screen and then run one
// frame before reading, because the layout is updated there; the length conversion is asked of the
// camera directly.
TEST(CanvasTest, IsAlways1080TallAndAsWideAsTheScreenAsksButNeverNarrowerThan4By3) {
    World world;
    world.camera().setScreenSize(1920, 1080);
    Node* canvas = world.createNode("Canvas");
    canvas->addComponent<Canvas>();
    struct Case {
        int w, h;
        float width;
    };
    for (Case c : {Case{1920, 1080, 1920}, Case{2048, 1536, 1440}, Case{2340, 1080, 2340}, Case{800, 600, 1440},
                   Case{1080, 1920, 1440}, Case{1536, 2048, 1440}, Case{600, 600, 1440}}) {
        world.camera().setScreenSize(c.w, c.h);
        world.frame(0.02f);
        // The test adds only a Canvas; the RectSize comes with it.
        RectSize* rect = canvas->getComponent<RectSize>();
        EXPECT_NEAR(rect->size.x, c.width, 0.01) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(rect->size.y, 1080);
        // 4:3 and wider the canvas's top edge is the camera's top edge; narrower, its side
        // edges are the screen's, with the canvas centred and background above and below.
        Vec2 corner = canvas->worldMatrix().apply(rect->max());
        ScreenPoint onScreen = world.camera().worldToScreen(corner);
        // Compares w / h with 4 / 3 in whole numbers, so 4:3 itself is decided exactly: 800 x 600
        // gives 2400 against 2400 and is not narrow, while 1536 x 2048 gives 4608 against 8192 and
        // is.
        bool narrow = c.w * 3 < c.h * 4;
        if (narrow) {
            EXPECT_NEAR(onScreen.x, static_cast<float>(c.w), 0.01) << c.w << "x" << c.h;
            EXPECT_LT(onScreen.y, static_cast<float>(c.h)) << c.w << "x" << c.h;
        } else {
            EXPECT_NEAR(onScreen.y, static_cast<float>(c.h), 0.01) << c.w << "x" << c.h;
        }
    }
    // One layout unit is 0.01 world units on every shape, so the canvas's height of 1080 spans
    // 10.8.
    EXPECT_EQ(canvas->localScale(), (Vec3{0.01f, 0.01f, 1}));
}

TEST(CanvasTest, ScreenLengthsInLayoutUnitsFollowTheScreensHeightOrOnPortraitItsWidth) {
    World world;
    struct Case {
        int w, h;
        float points, units;
    };
    // At 4:3 and wider the factor is 1080 / h, so 300 * 1080 / 1536 = 210.9375. On the portrait
    // screen it is 1440 / w, so 300 * 1440 / 1080 = 400.
    for (Case c : {Case{1920, 1080, 300, 300}, Case{2048, 1536, 300, 210.9375f}, Case{3840, 2160, 300, 150},
                   Case{1080, 1920, 300, 400}}) {
        world.camera().setScreenSize(c.w, c.h);
        EXPECT_FLOAT_EQ(world.camera().screenToCanvasLength(c.points), c.units) << c.w << "x" << c.h;
    }
}

TEST(ScreenAnchorTest, KeepsACornerButtonInItsCornerOnEveryShape) {
    World world;
    Node* canvas = world.createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* button = world.createNode("Back", canvas);
    ScreenAnchor* anchor = button->addComponent<ScreenAnchor>();
    // Picks the top left corner; the offset then leads inwards, 100 units right and 100 down.
    anchor->anchor = {-1, 1};
    anchor->offset = {100, -100};
    struct Case {
        int w, h;
        float x;
    };
    // x is minus half the canvas width plus the offset: -960 + 100 = -860 and -720 + 100 = -620. y
    // is 540 - 100 = 440 on both, as the height does not change.
    for (Case c : {Case{1920, 1080, -860}, Case{2048, 1536, -620}}) {
        world.camera().setScreenSize(c.w, c.h);
        world.frame(0.02f);
        EXPECT_NEAR(button->localPosition().x, c.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(button->localPosition().y, 440, 0.01);
    }
}

}  // namespace
}  // namespace eng
