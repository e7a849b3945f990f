// The dressing corner as drawn, on a phone and a tablet: before dressing, and dressed in the dress
// (the child's dress overlay drawn where its torso is). Frames are kept under "clothes/".
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/anim/armature.h"
#include "game/departments/clothes/clothe_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/panels/department_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

class ClothePanelCaptureTest : public DepartmentTest {
protected:
    Rgb pixelAt(eng::OffscreenTarget& target, eng::ScreenPoint at) {
        SDL_Surface* s = target.surface();
        return eng::test::pixelOf(s, static_cast<int>(at.x), s->h - 1 - static_cast<int>(at.y));
    }
    game::testing::RewardedVideos videos{driver};
};

bool isShirtYellow(Rgb c) { return c.r > 230 && c.g > 150 && c.g < 200 && c.b < 60; }

TEST_F(ClothePanelCaptureTest, TheChildWearsTheChosenShirtOnPhoneAndTablet) {
    for (const CaptureScreen& c : kCaptureScreens) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(videos.start());
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::ClothesPanel, {{0, GamePanel::ClothesPanel, 0, {}, false}}));
        driver->advance(1.0f);
        eng::Armature* child = panel<ClothePanel>()->playerInClothes.get();
        ASSERT_NE(child, nullptr);
        auto torso = child->boneWorld("torso");
        ASSERT_TRUE(torso.has_value());
        eng::ScreenPoint chest = world().camera().worldToScreen(
            child->node().worldMatrix().apply(torso->apply({-0.55f, 0.45f})));
        capture(target, std::string("clothes/") + c.name + "-before");
        EXPECT_FALSE(isShirtYellow(pixelAt(target, chest)));

        ASSERT_TRUE(driver->tap("Shirt"));
        driver->advance(1.7f);  // flown on, the shirt appears part-way through the dressing
        capture(target, std::string("clothes/") + c.name + "-dressed");
        EXPECT_TRUE(isShirtYellow(pixelAt(target, chest)));
        videos.stop();
    }
}

}  // namespace
}  // namespace game::test
