// The claw machine as drawn: the claw over a toy, the claw gripping it, the toy in the open prize
// door and on its way up, on a phone and (the tablet variant) at 2048 x 1536. Kept as PNGs under the test temporary
// folder ("toys/").
#include <gtest/gtest.h>

#include <string>

#include "engine/render/offscreen.h"
#include "tests/game/departments/toys/toys_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {
namespace {

using eng::test::Rgb;

using ToysPanelCaptureTest = ToysPanelTest;

// The duck's yellow head (#FFD93B).
bool isDuckYellow(Rgb c) { return c.r > 230 && c.g > 190 && c.b < 120; }
// A point on the duck's head, right of its eyes, in layout units from its centre.
constexpr eng::ScreenPoint kDuckHead{30, 55};

TEST_F(ToysPanelCaptureTest, TheClawTravelsGripsAndDropsTheToyIntoThePrizeDoor) {
    for (const Screen& c : {Screen{1920, 1080}, Screen{2048, 1536}}) {
        std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(screen);
        restart(c.width, c.height);
        eng::OffscreenTarget target(c.width, c.height);
        ASSERT_NE(target.renderer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Duck));
        driver->advance(1.0f);
        capture(target, "toys/" + screen + "-machine");
        const float pixelsPerUnit = c.height / 1080.0f;
        EXPECT_TRUE(isDuckYellow(pixelAt(target, *toy("Duck"), kDuckHead * (0.7f * pixelsPerUnit))));

        ASSERT_TRUE(driver->tap("Duck"));
        driver->advance(0.2f + 0.05f + std::abs(toy("Duck")->position().x - carriage()->position().x));
        capture(target, "toys/" + screen + "-over");
        driver->advance(1.3f);  // down, and the fingers shut
        capture(target, "toys/" + screen + "-grip");
        ASSERT_TRUE(stepUntil([&] { return panel()->isToyWaitingInDoor(); }, ToysPanelTest::kCatchAndTravel));
        capture(target, "toys/" + screen + "-door");
        EXPECT_TRUE(isDuckYellow(pixelAt(target, *inDoor(), kDuckHead * pixelsPerUnit)));

        ASSERT_TRUE(driver->tap("cashedToy"));
        driver->advance(0.3f);  // on its way up, over the cabinet and the open door
        capture(target, "toys/" + screen + "-flight");
        const float flyingScale = inDoor()->localScale().x;
        EXPECT_TRUE(isDuckYellow(pixelAt(target, *inDoor(), kDuckHead * (flyingScale * pixelsPerUnit))));
    }
}

}  // namespace
}  // namespace game::test
