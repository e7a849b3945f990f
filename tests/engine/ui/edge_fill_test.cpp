// Background bands stretch to the screen's chosen edges and keep their other sides.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/edge_fill.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

// Lays a band 2000 wide and 20 tall on the canvas's top edge and checks that EdgeFill stretches
// its chosen sides to the edges of what the camera shows, while the others stay put. Every case
// builds a new world, so no earlier stretch carries over, and one frame does the layout.
TEST(EdgeFillTest, ReachesTheChosenScreenEdgesOnEveryShapeAndKeepsTheOtherSides) {
    struct Case {
        int w, h;
        bool top, bottom;
    };
    for (Case c : {Case{1920, 1080, true, false}, Case{1080, 1920, true, false}, Case{1080, 1920, false, true},
                   Case{3440, 1440, true, true}}) {
        World world;
        world.camera().setScreenSize(c.w, c.h);
        Node* canvas = world.createNode("Canvas");
        canvas->addComponent<Canvas>();
        Node* band = world.createNode("Band", canvas);
        band->setLocalPosition({0, 540, 0});
        RectSize* rect = band->addComponent<RectSize>();
        rect->size = {2000, 20};
        rect->pivot = {0.5f, 0};  // from the canvas top upwards
        EdgeFill* fill = band->addComponent<EdgeFill>();
        fill->top = c.top;
        fill->bottom = c.bottom;
        // The sides need stretching only at 3440 x 1440, where the canvas is 1080 * 3440 / 1440 =
        // 2580 units wide, more than the band's 2000.
        fill->left = fill->right = true;
        world.frame(0.02f);
        Vec2 visibleHalf = world.camera().visibleSize() * 0.5f;
        // The rect is relative to the band, which sits 540 up, so y is shifted into canvas units;
        // x needs no shift.
        float top = 540 + rect->max().y, bottom = 540 + rect->min().y;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_LE(rect->min().x, -visibleHalf.x);
        EXPECT_GE(rect->max().x, visibleHalf.x);
        // A chosen side may overshoot, hence the inequality, but an unchosen one must keep its
        // place: 540 + 20 = 560 for the top, 540 for the bottom.
        if (c.top) EXPECT_GE(top, visibleHalf.y);
        else EXPECT_NEAR(top, 560, 0.01);
        if (c.bottom) EXPECT_LE(bottom, -visibleHalf.y);
        else EXPECT_NEAR(bottom, 540, 0.01);
    }
}

}  // namespace
}  // namespace eng
