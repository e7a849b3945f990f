// The drinks panel as drawn, on a phone and on a tablet: the drinks show through the shut fridge's
// frost, and the dropped drink is seen lying in the tray. The frames are kept as PNGs under the
// test temporary folder ("drinks/").
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "tests/support/surface_pixels.h"
#include "tests/game/departments/drinks/drink_fixture.h"

namespace game::test {
namespace {

using eng::test::Rgb;

class DrinkPanelCaptureTest : public DrinkPanelTest {
protected:
    // The colour drawn at the centre of `node`.
    Rgb pixelAt(eng::OffscreenTarget& target, const eng::Node& node) {
        eng::ScreenPoint at = driver->screenPositionOf(node);
        SDL_Surface* s = target.surface();
        return eng::test::pixelOf(s, static_cast<int>(at.x), s->h - 1 - static_cast<int>(at.y));
    }
};

// Cola red as drawn (#FF6B6B), and the same red behind the frosted glass.
bool isColaRed(Rgb c) { return c.r > 220 && c.g < 140 && c.b < 140; }
bool isFrosted(Rgb c) { return c.r > 200 && c.g > 180 && c.b > 180; }
// How much redder than green a colour is: behind the frost each drink keeps some of its own tint.
int redness(Rgb c) { return c.r - c.g; }

TEST_F(DrinkPanelCaptureTest, TheShutFridgeFrostsTheDrinksAndTheDroppedOneLiesInTheTray) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openWanting(DrinksType::KeLe));
        driver->advance(1.0f);  // past the wanted picture's pulse
        capture(target, std::string("drinks/") + c.name + "-open");
        EXPECT_TRUE(isColaRed(pixelAt(target, *shelfDrink("KeLe"))));

        ASSERT_TRUE(driver->tap("Milk"));
        driver->advance(1.3f);  // shut, the copy of the milk half way down
        capture(target, std::string("drinks/") + c.name + "-closed");
        Rgb cola = pixelAt(target, *shelfDrink("KeLe")), soda = pixelAt(target, *shelfDrink("QiShui"));
        EXPECT_TRUE(isFrosted(cola));
        EXPECT_TRUE(isFrosted(soda));
        EXPECT_GT(redness(cola), redness(soda) + 10) << "the red cola shows through the frost, the blue soda does not";

        driver->advance(0.8f);
        ASSERT_NO_FATAL_FAILURE(sendUp());  // judged wrong: the fridge shuts again
        ASSERT_TRUE(driver->tap("KeLe"));
        driver->advance(2.1f);
        capture(target, std::string("drinks/") + c.name + "-tray");
        EXPECT_TRUE(isColaRed(pixelAt(target, *lying())));
    }
}

}  // namespace
}  // namespace game::test
