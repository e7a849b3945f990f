// What a window presents of the game's scenes, paced: the idle title (drifting clouds, the breathing
// start button) at 20 frames a second, a press on its start button at once and every frame while the
// finger is down; on the shop floor, the shopper standing idle and the big cart offer waiting at 20,
// a walk every frame from its first.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

// A small paced target: what a window would present of the driver's world, frame by frame.
class PacedScreen {
public:
    PacedScreen(eng::TestDriver& driver, int width, int height) : driver_(driver), target_(width, height) {
        renderer_.setSkipUnchangedFrames(true);
        renderer_.setPaceAmbientMotion(true);
    }
    // Steps `frames` frames, drawing each; true for each frame that was drawn.
    std::vector<bool> run(int frames) {
        std::vector<bool> drawn;
        for (int i = 0; i < frames; ++i) {
            driver_.step();
            drawn.push_back(renderer_.draw(driver_.world()));
        }
        return drawn;
    }
    static int count(const std::vector<bool>& drawn) {
        int n = 0;
        for (bool d : drawn) n += d;
        return n;
    }

private:
    eng::TestDriver& driver_;
    eng::OffscreenTarget target_;
    eng::SceneRenderer renderer_{target_.renderer()};
};

class TitlePacingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        driver = std::make_unique<eng::TestDriver>(480, 270);
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Title"));
        screen = std::make_unique<PacedScreen>(*driver, 480, 270);
        screen->run(150);  // the slides of the title's art are over after 1.5 s
    }
    std::unique_ptr<PacedScreen> screen;
};

TEST_F(TitlePacingTest, TheIdleTitleIsDrawnTwentyTimesASecond) {
    std::vector<bool> drawn = screen->run(120);
    EXPECT_EQ(PacedScreen::count(drawn), 40) << "two seconds of drifting clouds";
    for (size_t i = 3; i < drawn.size(); ++i)
        if (drawn[i]) EXPECT_FALSE(drawn[i - 1] || drawn[i - 2]) << "frame " << i << " came early";
}

TEST_F(TitlePacingTest, APressOnTheStartButtonIsDrawnAtOnceAndEveryFrameWhileHeld) {
    screen->run(1);
    eng::ScreenPoint at = driver->screenPositionOf(*driver->node("StartButton"));
    std::vector<bool> before = screen->run(2);
    ASSERT_FALSE(before[0] && before[1]) << "no turn due two frames in a row";
    world().pointer().down(at);
    std::vector<bool> held = screen->run(12);
    EXPECT_EQ(PacedScreen::count(held), 12);
}

class ShopFloorPacingTest : public ShopFloorTest {
protected:
    ShopFloorPacingTest() { this->screen = {480, 270}; }
};

TEST_F(ShopFloorPacingTest, AWalkIsDrawnEveryFrameFromItsFirst) {
    playOpening();
    closePanels();
    PacedScreen paced(*driver, 480, 270);
    paced.run(60);
    float before = floorX();
    shopper().PlayerMove(false);  // what a tap on the walk-right arrow asks for
    ASSERT_FALSE(ToolBool::isCanHandle) << "the walk began";
    std::vector<bool> walk = paced.run(static_cast<int>(2.24f * 60) - 5);  // a step lasts 2.24 s
    EXPECT_NE(floorX(), before);
    EXPECT_EQ(PacedScreen::count(walk), static_cast<int>(walk.size()));
}

TEST_F(ShopFloorPacingTest, TheShopperStandingIdleIsDrawnTwentyTimesASecond) {
    playOpening();
    closePanels();
    PacedScreen paced(*driver, 480, 270);
    paced.run(240);
    EXPECT_EQ(PacedScreen::count(paced.run(120)), 40) << "two seconds of the shopper's idle sway";
}

TEST_F(ShopFloorPacingTest, TheBigCartOfferWaitingForAnAnswerIsDrawnTwentyTimesASecond) {
    playOpening();
    PacedScreen paced(*driver, 480, 270);
    paced.run(14 * 60);  // the list card comes and goes, the offer opens and shows its close button
    ASSERT_NE(driver->node("CloseButton"), nullptr) << "the offer is open";
    EXPECT_EQ(PacedScreen::count(paced.run(120)), 40) << "its button pulses, its rays spin, its stars twinkle";
}

}  // namespace
}  // namespace game::test
