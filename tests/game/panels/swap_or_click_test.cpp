// Tap-or-drag input: one action per tap or per drag, the element following the finger, and the
// diagnostic component that uses it.
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "game/panels/swap_or_click.h"
#include "game/startup/test_call_back.h"
#include "tests/game/panels/panel_fixture.h"

namespace game::test {

// A ticket-sized element under the canvas.
class SwapOrClickTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ticket = world().createNode("Ticket", holder);
        ticket->setLocalPosition({100, 50, 0});
        ticket->addComponent<eng::RectSize>()->size = {200, 200};
        ticket->addComponent<eng::Image>();
    }
    // The action keeps a reference to runs, so the counter must outlive the component; the caller
    // destroys the component before its counter goes out of scope.
    SwapOrClick* withAction(int& runs) {
        SwapOrClick* input = ticket->addComponent<SwapOrClick>();
        input->SetAction([&runs] { ++runs; }, true);
        return input;
    }
    eng::Node* ticket = nullptr;
};

namespace {

TEST_F(SwapOrClickTest, ATapOrADragRunsTheActionOnceAndADisabledOneNever) {
    struct Case {
        const char* what;
        eng::ScreenPoint move;  // between press and release
        bool enabled;
        int runs;
    };
    // A move of zero is a press and release in place, which makes the tap rows; the other rows go
    // far past the drag threshold.
    const Case cases[] = {
        {"tap", {0, 0}, true, 1},
        {"drag", {300, -150}, true, 1},
        {"tap, disabled", {0, 0}, false, 0},
        {"drag, disabled", {300, -150}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous drag carried the ticket away, so each case puts it back.
        ticket->setLocalPosition({100, 50, 0});
        int runs = 0;
        SwapOrClick* input = withAction(runs);
        input->setEnabled(c.enabled);
        // This holds for the disabled rows too, so only the counter tells whether the action ran.
        ASSERT_TRUE(driver->drag("Ticket", c.move, 0.3f));
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(input->isDraging());
        input->destroy();
        // Lets a frame pass after the destroy, so the next case doesn't have two inputs on one
        // ticket.
        driver->step();
    }
}

TEST_F(SwapOrClickTest, TheElementFollowsTheFingerOneToOneOnEveryScreenOnceTheDragBegins) {
    struct Screen {
        int width, height;
    };
    for (Screen screen : {Screen{1920, 1080}, Screen{1280, 720}, Screen{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        world().camera().setScreenSize(screen.width, screen.height);
        // The layout is 1080 units high on each of these screens: at 720 pixels k is 1.5, so a 200
        // pixel move is 300 units, and at 1536 it is about 0.70.
        const float k = 1080.0f / static_cast<float>(screen.height);  // layout units per pixel
        ticket->setLocalPosition({100, 50, 0});
        int runs = 0;
        eng::Vec3 seenAtRelease;
        SwapOrClick* input = ticket->addComponent<SwapOrClick>();
        // The position is recorded inside the action, which shows where the ticket was when the
        // action ran, not where it ended up later.
        input->SetAction([&] { seenAtRelease = ticket->localPosition(); ++runs; }, true);
        // Must come after the screen size is set, since the ticket's pixel position depends on it.
        eng::ScreenPoint press = driver->screenPositionOf(*ticket);
        world().pointer().down(press);
        driver->step();
        world().pointer().move(press + eng::ScreenPoint{30, 0});  // past the drag threshold: the drag begins here
        driver->step();
        EXPECT_TRUE(input->isDraging());
        // The ticket doesn't jump by the 30 pixels that began the drag; following is measured from
        // that point.
        EXPECT_EQ(ticket->localPosition(), (eng::Vec3{100, 50, 0}));
        world().pointer().move(press + eng::ScreenPoint{230, -100});
        driver->step();
        // The finger is 230 pixels from the press, less the 30 where the drag began, which leaves
        // 200. On the 720 screen x becomes 100 + 300 = 400 and y becomes 50 - 150 = -100.
        EXPECT_NEAR(ticket->localPosition().x, 100 + 200 * k, 0.01f);
        EXPECT_NEAR(ticket->localPosition().y, 50 - 100 * k, 0.01f);
        EXPECT_EQ(runs, 0);
        // The release lands 20 pixels beyond the last move with no move event between, so the
        // ticket must take the release point before the action runs: 250 - 30 = 220.
        world().pointer().up(press + eng::ScreenPoint{250, -100});
        driver->step();
        EXPECT_EQ(runs, 1);
        EXPECT_NEAR(seenAtRelease.x, 100 + 220 * k, 0.01f);  // dropped where the finger let go
        EXPECT_NEAR(seenAtRelease.y, 50 - 100 * k, 0.01f);
        input->destroy();
        driver->step();
    }
}

TEST_F(SwapOrClickTest, WithoutAnActionATapOnlyWarns) {
    ticket->addComponent<SwapOrClick>();
    ASSERT_TRUE(driver->tap("Ticket"));
    EXPECT_TRUE(driver->logged("SwapOrClick: Ticket has no action set"));
}

TEST_F(SwapOrClickTest, TheDiagnosticMakesItsNodeTappableAndDraggableOnItsFirstFrame) {
    ticket->addComponent<TestCallBack>();
    // The input is added on the first frame and not on adding the component, so code that needs it
    // must wait a step.
    EXPECT_EQ(ticket->getComponent<SwapOrClick>(), nullptr);
    driver->step();
    SwapOrClick* input = ticket->getComponent<SwapOrClick>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->GetAction());
    EXPECT_EQ(driver->fieldsOf(*input)["isFollowToHind"], true);

    ASSERT_TRUE(driver->tap("Ticket"));
    ASSERT_TRUE(driver->drag("Ticket", {200, 0}, 0.2f));
    int logged = 0;
    for (const std::string& line : driver->logLines())
        if (line == "需要调用的方法") ++logged;
    // One line for the tap and one for the drag; a drag that also counted as a tap would make
    // three.
    EXPECT_EQ(logged, 2);
}

}  // namespace
}  // namespace game::test
