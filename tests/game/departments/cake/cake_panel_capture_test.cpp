// The bakery as drawn at each step of a cake, on a phone and a tablet; frames under "cake/". The
// finished cake must show its ribbon's red on the lid where the bow sits.
#include <gtest/gtest.h>

#include <SDL.h>

#include "game/departments/cake/cake_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/panels/department_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

class CakePanelCaptureTest : public DepartmentTest {
protected:
    game::testing::RewardedVideos videos{driver};
};

bool isBowRed(Rgb c) { return c.r > 200 && c.g < 120 && c.b < 120; }

TEST_F(CakePanelCaptureTest, EachStepOfAFreeCakeOnPhoneAndTablet) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(videos.start());
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::CakePanel, {{0, GamePanel::CakePanel, 0, {}, false}}));
        driver->advance(1.0f);
        std::string folder = std::string("cake/") + c.name;
        capture(target, folder + "-0-start");
        const char* steps[] = {"Bottom0", "Outside2", "Top1", "Box0"};  // all free
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(driver->tap(steps[i]));
            driver->advance(3.2f);
            capture(target, folder + "-" + std::to_string(i + 1) + "-" + steps[i]);
        }
        ASSERT_TRUE(driver->tap("Ribbon0"));
        driver->advance(0.8f);  // the bow on the lid, before the overlay
        capture(target, folder + "-5-ribbon");
        eng::Node* bow = root->find("Table/BoxUp/Ribbon0");
        ASSERT_NE(bow, nullptr);
        eng::ScreenPoint at = driver->screenPositionOf(*bow);
        SDL_Surface* s = target.surface();
        int red = 0, seen = 0;  // the bow is a red patch around its knot; without it none is red
        for (int dy = -20; dy <= 20; dy += 4)
            for (int dx = -40; dx <= 40; dx += 4, ++seen)
                red += isBowRed(eng::test::pixelOf(s, static_cast<int>(at.x) + dx, s->h - 1 - static_cast<int>(at.y) - dy));
        EXPECT_GT(red * 5, seen) << red << " of " << seen;
        videos.stop();
    }
}

}  // namespace
}  // namespace game::test
