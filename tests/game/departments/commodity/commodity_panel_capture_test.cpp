// The daily-goods shelf as drawn: every item on its board, and a wrong item's copy on its way to the
// wanted picture while the shelf item is faded out. Kept as PNGs under the test temporary folder
// ("commodity/").
#include <gtest/gtest.h>

#include <string>

#include "engine/render/offscreen.h"
#include "tests/game/departments/commodity/commodity_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

using CommodityPanelCaptureTest = CommodityPanelTest;

// The towel's orange (#FFB400) and the cream shelf back behind a faded item.
bool isTowelOrange(Rgb c) { return c.r > 230 && c.g > 150 && c.g < 200 && c.b < 80; }

TEST_F(CommodityPanelCaptureTest, TheShelfHoldsEveryItemAndATappedOneFadesWhileItsCopyFlies) {
    for (const Screen& c : {Screen{1920, 1080}, Screen{2048, 1536}}) {
        std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(screen);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openWanting(CommodType::towel));
        driver->advance(1.0f);  // past the wanted picture's pulse
        capture(target, "commodity/" + screen + "-shelf");
        EXPECT_TRUE(isTowelOrange(pixelAt(target, *item("towelA"))));

        ASSERT_TRUE(driver->tap("towelA"));
        driver->advance(0.7f);  // faded out, the copy half way up
        capture(target, "commodity/" + screen + "-flight");
        EXPECT_FALSE(isTowelOrange(pixelAt(target, *item("towelA"))));
        ASSERT_NE(flyingCopy("towelA"), nullptr);
        EXPECT_TRUE(isTowelOrange(pixelAt(target, *flyingCopy("towelA"))));
    }
}

}  // namespace
}  // namespace game::test
