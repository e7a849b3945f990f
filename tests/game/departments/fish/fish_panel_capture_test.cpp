// The fish tank as drawn on a phone and on a tablet: the swimming tank, the net closing on a
// creature, the torn net, the big-net offer and the big net. The frames are kept as PNGs under the
// test temporary folder ("fish/").
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/button.h"
#include "tests/game/departments/fish/fish_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

bool isWaterBlue(Rgb c) { return c.b > 190 && c.r < 90 && c.g > 120 && c.g < 175; }
bool isNetRed(Rgb c) { return c.r > 220 && c.g < 130 && c.b < 130; }
bool isOfferYellow(Rgb c) { return c.r > 220 && c.g > 160 && c.b < 120; }

class FishPanelCaptureTest : public FishPanelTest {
protected:
    void capture(eng::OffscreenTarget& target, const std::string& name) {
        eng::SceneRenderer renderer(target.renderer());
        renderer.draw(world());
        std::string path = ::testing::TempDir() + "fish/" + name + ".png";
        EXPECT_TRUE(eng::savePng(target.renderer(), path)) << path;
    }
    Rgb pixelAt(eng::OffscreenTarget& target, eng::ScreenPoint at) {
        SDL_Surface* s = target.surface();
        return eng::test::pixelOf(s, static_cast<int>(at.x), s->h - 1 - static_cast<int>(at.y));
    }
    // The share of water-blue pixels along the tank's middle row: the water shows between the creatures.
    float waterShare(eng::OffscreenTarget& target, float unit) {
        eng::ScreenPoint centre = driver->screenPositionOf(*root->find("Tank/Water"));
        int blue = 0, samples = 0;
        for (float x = -480; x <= 480; x += 20, ++samples) blue += isWaterBlue(pixelAt(target, centre + eng::ScreenPoint{x * unit, 0}));
        return static_cast<float>(blue) / samples;
    }
};

TEST_F(FishPanelCaptureTest, TheTankTheClosingNetTheTornNetAndTheBigNetOffer) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openWanting(FishType::OceanHourse));  // the offer's big net holds a seahorse
        driver->advance(2.0f);  // creatures under way, bubbles rising
        capture(target, std::string(c.name) + "-tank");
        const float unit = c.height / 1080.0f;  // pixels per layout unit
        EXPECT_GT(waterShare(target, unit), 0.5f);
        Rgb rim = pixelAt(target, driver->screenPositionOf(net()->node()) + eng::ScreenPoint{112 * unit, 12 * unit});
        EXPECT_TRUE(isNetRed(rim)) << int(rim.r) << "," << int(rim.g) << "," << int(rim.b) << ": the right of the net's rim at rest, left of the tank";

        holdStill({"BlueFish1"});
        creature("BlueFish1")->setLocalPosition({60, -40, 0});
        castAt(*creature("BlueFish1"));
        driver->advance(0.3f);
        capture(target, std::string(c.name) + "-net-closing");
        driver->advance(0.4f);
        capture(target, std::string(c.name) + "-net-broken");
        EXPECT_TRUE(net()->isBroken());

        driver->advance(1.8f);
        creature("BlueFish1")->setLocalPosition({60, -40, 0});
        ASSERT_NO_FATAL_FAILURE(breakOn("BlueFish1"));
        creature("BlueFish1")->setLocalPosition({60, -40, 0});
        ASSERT_NO_FATAL_FAILURE(breakOn("BlueFish1"));
        driver->advance(2.6f);  // 4.6 s after the third break: the offer with its close button
        ASSERT_TRUE(offer()->node().activeSelf());
        capture(target, std::string(c.name) + "-offer");
        EXPECT_TRUE(offer()->ADclosebutton->node().activeSelf());
        EXPECT_TRUE(isOfferYellow(pixelAt(target, driver->screenPositionOf(*root->find("FishAD/Card")) + eng::ScreenPoint{485 * unit, 0})));

        offer()->Hide();
        panel()->OnSuccessWatchingAD();
        castAt(*creature("BlueFish1"));
        driver->advance(0.32f);
        capture(target, std::string(c.name) + "-big-net");
    }
}

}  // namespace
}  // namespace game::test
