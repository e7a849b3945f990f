// The sweets counter as drawn, on a phone and on a tablet: the jar filling with the wanted sweets,
// and the red flash of a wrong spoonful. The frames are kept as PNGs under the test temporary folder
// ("sweets/").
#include <gtest/gtest.h>

#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "tests/game/departments/sugar/sugar_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

using SugarPanelCaptureTest = SugarPanelTest;

// The red flash over the cream card (cream itself is 255, 244, 220).
bool isFlashRed(Rgb c) { return c.r > 200 && c.r - c.b > 60; }

TEST_F(SugarPanelCaptureTest, TheJarFillsWithTheWantedSweetsAndAWrongSpoonfulFlashesRed) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Jelly));
        driver->advance(1.0f);
        capture(target, std::string("sweets/") + c.name + "-open");
        ASSERT_NO_FATAL_FAILURE(spoonful("Jelly"));
        ASSERT_NO_FATAL_FAILURE(scoop("Jelly"));
        ASSERT_NO_FATAL_FAILURE(pour("Jelly"));
        ASSERT_NO_FATAL_FAILURE(scoop("Jelly"));
        capture(target, std::string("sweets/") + c.name + "-jar-filling");
        EXPECT_GE(pieces(SugarType::Jelly), 12u);

        ASSERT_NO_FATAL_FAILURE(scoop("Dount"));
        ASSERT_TRUE(driver->tap("Dount"));
        driver->advance(3.54f);  // the pour ends at 3.45 s: the first flash at its brightest
        capture(target, std::string("sweets/") + c.name + "-red-flash");
        EXPECT_TRUE(isFlashRed(pixelAt(target, *root->find("Card"), {-300, 100})));
    }
}

}  // namespace
}  // namespace game::test
