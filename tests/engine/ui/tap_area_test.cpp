// Tap areas: a small tap target answers a finger 5 % of the screen's width across, a picture that
// is not a tap target answers only where it is drawn, and a TapArea widens its area.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raycast.h"
#include "engine/scene/rect_size.h"
#include "engine/ui/tap_area.h"

namespace eng {
namespace {

bool hits(World& world, const Node& node, ScreenPoint at) {
    std::vector<Node*> found = raycastUI(world, at);
    return std::find(found.begin(), found.end(), &node) != found.end();
}

TEST(TapAreaRule, SmallTargetsGrowToAFingerAndPicturesDoNot) {
    struct Case {
        int w, h;
        bool button;
        Vec2 tapSize;
        float probe;  // screen pixels right of the centre
        bool hit;
    };
    // A 50-unit square at the centre. At 1920 × 1080 one unit is one pixel and the floor is 96 px;
    // at 2520 × 1080 it is 126 px; at 1080 × 1920 (1440 units across) 54 px, 40.5 units.
    for (Case c : {Case{1920, 1080, true, {0, 0}, 47, true}, Case{1920, 1080, true, {0, 0}, 50, false},
                   Case{1920, 1080, false, {0, 0}, 30, false}, Case{2520, 1080, true, {0, 0}, 62, true},
                   Case{1920, 1080, false, {0, 0}, 24, true}, Case{1920, 1080, true, {300, 300}, 149, true},
                   Case{1920, 1080, true, {300, 300}, 151, false}, Case{1080, 1920, true, {0, 0}, 26, true}}) {
        World world;
        world.camera().setScreenSize(c.w, c.h);
        Node* canvas = world.createNode("Canvas");
        canvas->addComponent<Canvas>();
        Node* square = world.createNode("Square", canvas);
        square->addComponent<RectSize>()->size = {50, 50};
        square->addComponent<Image>();
        if (c.tapSize.x > 0) square->addComponent<TapArea>()->size = c.tapSize;
        if (c.button) square->addComponent<Button>();
        world.frame(0.02f);
        ScreenPoint centre{c.w * 0.5f, c.h * 0.5f};
        EXPECT_EQ(hits(world, *square, {centre.x + c.probe, centre.y}), c.hit)
            << c.w << "x" << c.h << " button " << c.button << " tapSize " << c.tapSize.x << " probe " << c.probe;
    }
}

}  // namespace
}  // namespace eng
