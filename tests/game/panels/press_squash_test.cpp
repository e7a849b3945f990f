// Buttons drawn as buttons answer the press itself: the click in the press's frame and a squash that
// starts within 0.1 s and springs back, and the tap still does what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/recording_backend.h"
#include "engine/input/pointer.h"
#include "game/panels/press_squash.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {
namespace {

class PressSquashTest : public DepartmentTest {
protected:
    size_t buttonClicks() {
        size_t n = 0;
        for (const eng::RecordedVoice& voice : heard().voices()) n += voice.clip == "AudioAsstes/ButtonClick";
        return n;
    }
    // Presses `button` and holds it for 0.25 s, then slides off and lets go (no tap): the click's
    // frame, when it first looked squashed, and how small it got.
    struct Press {
        bool clickedAtOnce;
        float squashedAfter = -1;
        float smallest = 1;
        bool backToRest;
    };
    Press pressAndHold(eng::Node& button) {
        Press p{};
        const eng::Vec3 rest = button.localScale();
        const size_t before = buttonClicks();
        const eng::ScreenPoint at = driver->screenPositionOf(button);
        world().pointer().down(at);
        driver->step();
        p.clickedAtOnce = buttonClicks() == before + 1;
        for (float t = 0; t < 0.25f; t += driver->frameStep()) {
            float ratio = button.localScale().y / rest.y;
            if (p.squashedAfter < 0 && ratio < 0.97f) p.squashedAfter = t;
            p.smallest = std::min(p.smallest, ratio);
            driver->step();
        }
        p.backToRest = std::abs(button.localScale().y - rest.y) < 1e-4f && std::abs(button.localScale().x - rest.x) < 1e-4f;
        world().pointer().move({0, 0});
        world().pointer().up({0, 0});
        driver->step();
        return p;
    }
};

TEST_F(PressSquashTest, ThePanelsCloseButtonAndTheHomeButtonSquashUnderTheFingerAndStillWork) {
    auto expectSquash = [this](eng::Node* button) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->path());
        Press p = pressAndHold(*button);
        EXPECT_TRUE(p.clickedAtOnce);
        EXPECT_GE(p.squashedAfter, 0);
        EXPECT_LE(p.squashedAfter, 0.1f);
        EXPECT_NEAR(p.smallest, 0.88f, 0.02f);
        EXPECT_TRUE(p.backToRest);
    };
    ASSERT_NO_FATAL_FAILURE(loadShop({{0, GamePanel::DrinksPanel, 3, {}, false}}));
    driver->advance(1.0f);
    expectSquash(driver->node("Canvas/Corners/ScenceButton"));

    restart();
    ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::DrinksPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}}));
    driver->advance(1.0f);
    expectSquash(root->find("CloseButton"));
    // The tap itself still works: the fridge closes.
    const std::string fridge = root->name();
    ASSERT_TRUE(driver->tap(root->path() + "/CloseButton"));
    driver->advance(1.0f);
    EXPECT_EQ(world().findByName(fridge), nullptr);
}

}  // namespace
}  // namespace game::test
