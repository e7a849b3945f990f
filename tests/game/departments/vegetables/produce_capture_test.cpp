// The produce shelf and the weighing station as drawn, on a phone and on a tablet: the shelf with a
// bad piece and the garbage can in, the scale with the ticket printed, and the labelled bag. The
// frames are kept as PNGs under the test temporary folder ("produce/").
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "tests/game/departments/vegetables/produce_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

constexpr eng::Vec2 kTicketPrinted{66, -218};  // the ticket's local place once printed

using eng::test::Rgb;

class ProduceCaptureTest : public ProduceTest {
protected:
    void capture(eng::OffscreenTarget& target, const std::string& name) {
        eng::SceneRenderer renderer(target.renderer());
        renderer.draw(world());
        std::string path = ::testing::TempDir() + "produce/" + name + ".png";
        EXPECT_TRUE(eng::savePng(target.renderer(), path)) << path;
    }
    // The colour drawn at `node`'s centre moved by `offset` layout units.
    Rgb pixelAt(eng::OffscreenTarget& target, const eng::Node& node, eng::Vec2 offset = {}) {
        SDL_Surface* screen = target.surface();
        float pixelsPerUnit = static_cast<float>(screen->h) / 1080;
        eng::ScreenPoint at = driver->screenPositionOf(node) + eng::ScreenPoint{offset.x, offset.y} * pixelsPerUnit;
        return eng::test::pixelOf(screen, static_cast<int>(at.x), screen->h - 1 - static_cast<int>(at.y));
    }
};

// The tomato's red, the spoilt looks' dull grey-green, the can's blue-grey metal, the ticket's band.
bool isTomatoRed(Rgb c) { return c.r > 220 && c.g < 120 && c.b < 120; }
bool isSpoilt(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 45 && c.g < 200; }
bool isCanMetal(Rgb c) { return c.b > c.r + 25 && c.b > 150; }
bool isTicketYellow(Rgb c) { return c.r > 230 && c.g > 150 && c.g < 210 && c.b < 60; }

TEST_F(ProduceCaptureTest, TheShelfWithABadPieceAndTheCanTheScaleWithItsTicketAndTheLabelledBag) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::Tomato));
        driver->advance(1.0f);
        allGood();
        ASSERT_NO_FATAL_FAILURE(choose("Tomato"));
        allGood();
        tool("apple")->SetBadFruit(true);
        ASSERT_TRUE(driver->tap("apple"));
        driver->advance(0.9f);  // the can is in, the apple on its way into it
        tool("pear")->SetBadFruit(true);
        capture(target, std::string(c.name) + "-shelf");
        EXPECT_TRUE(isSpoilt(pixelAt(target, *piece("pear")))) << "the bad pear looks spoilt";
        EXPECT_TRUE(isTomatoRed(pixelAt(target, *piece("Tomato"))));
        EXPECT_TRUE(isCanMetal(pixelAt(target, *can(), {0, -60}))) << "the can is in";

        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openScale(FruitType::Tomato));
        driver->advance(1.0f);
        capture(target, std::string(c.name) + "-scale");
        ASSERT_TRUE(driver->tap("daizhuangxihongshi"));
        driver->advance(0.8f);
        capture(target, std::string(c.name) + "-printed");
        // The band at the top of the printed ticket, below the printer's slot.
        eng::Vec2 band{kTicketPrinted.x, kTicketPrinted.y + 50};
        EXPECT_TRUE(isTicketYellow(pixelAt(target, *root->find("Scale/Printer/Paper"), band))) << "the ticket hangs out";
        ASSERT_TRUE(driver->tap("Ticket"));
        driver->advance(1.2f);
        capture(target, std::string(c.name) + "-labelled");
        EXPECT_TRUE(isTicketYellow(pixelAt(target, *root->find("BagHolder/Bag/TicketOnBag"), {0, 20}))) << "stuck on the bag";
        ASSERT_TRUE(driver->tap("Bag"));
        driver->advance(1.0f);
        capture(target, std::string(c.name) + "-incart");
    }
}

}  // namespace
}  // namespace game::test
