// The hamburger counter as drawn, on a phone and on a tablet: the burger with two fillings on, and
// the finished burger with its top bun while the chef cheers. The frames are kept as PNGs under the
// test temporary folder ("burger/").
#include <gtest/gtest.h>

#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "tests/game/departments/hamburger/hamburger_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

using HamburgerPanelCaptureTest = HamburgerPanelTest;

bool isBunBrown(Rgb c) { return c.r > 200 && c.g > 150 && c.g < 200 && c.b < 140; }

TEST_F(HamburgerPanelCaptureTest, TheBurgerWithTwoFillingsAndFinishedWithItsTopBun) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openWanting({3, 0, 2}));
        capture(target, std::string("burger/") + c.name + "-open");
        ASSERT_NO_FATAL_FAILURE(place(3));
        ASSERT_NO_FATAL_FAILURE(place(0));
        capture(target, std::string("burger/") + c.name + "-two-fillings");
        EXPECT_EQ(onStack(), 2u);

        ASSERT_TRUE(driver->tap(food(2)));
        driver->advance(3.1f);  // dropped, the top bun on, the chef cheering
        capture(target, std::string("burger/") + c.name + "-finished");
        eng::Node* bun = root->find("Stack/TopBun");
        ASSERT_NE(bun, nullptr);
        EXPECT_TRUE(isBunBrown(pixelAt(target, *bun)));
    }
}

}  // namespace
}  // namespace game::test
