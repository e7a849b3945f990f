// The produce shelf and the weighing station as drawn, on a phone and on a tablet: the shelf with a
// bad piece and the garbage can in, the scale with the ticket printed, and the labelled bag. The
// frames are kept as PNGs under the test temporary folder ("produce/").
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "tests/game/departments/vegetables/produce_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

class ProduceCaptureTest : public ProduceTest {
protected:
    void capture(eng::OffscreenTarget& target, const std::string& name) {
        eng::SceneRenderer renderer(target.renderer());
        renderer.draw(world());
        std::string path = ::testing::TempDir() + "produce/" + name + ".png";
        EXPECT_TRUE(eng::savePng(target.renderer(), path)) << path;
    }
    Rgb pixelAt(eng::OffscreenTarget& target, const eng::Node& node, eng::Vec2 offset = {}) {
        eng::Vec2 at = driver->screenPositionOf(node) + offset;
        SDL_Surface* s = target.surface();
        return eng::test::pixelOf(s, static_cast<int>(at.x), s->h - 1 - static_cast<int>(at.y));
    }
};

TEST_F(ProduceCaptureTest, TheShelfWithABadPieceAndTheCanTheScaleWithItsTicketAndTheLabelledBag) {
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case& c : {Case{"phone", 1920, 1080}, Case{"tablet", 2048, 1536}}) {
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

        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openScale(FruitType::Tomato));
        driver->advance(1.0f);
        capture(target, std::string(c.name) + "-scale");
        ASSERT_TRUE(driver->tap("daizhuangxihongshi"));
        driver->advance(0.8f);
        capture(target, std::string(c.name) + "-printed");
        ASSERT_TRUE(driver->tap("Ticket"));
        driver->advance(1.2f);
        capture(target, std::string(c.name) + "-labelled");
        ASSERT_TRUE(driver->tap("Bag"));
        driver->advance(1.0f);
        capture(target, std::string(c.name) + "-incart");
    }
}

}  // namespace
}  // namespace game::test
