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
    // The action holds a reference to `runs`, so the counter must outlive the component or the
    // component's last input.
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
        eng::Vec2 move;  // screen pixels between press and release
        bool enabled;
        int runs;
    };
    const Case cases[] = {
        {"tap", {0, 0}, true, 1},
        {"drag", {300, -150}, true, 1},
        {"tap, disabled", {0, 0}, false, 0},
        {"drag, disabled", {300, -150}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drag cases move the ticket, so each case puts it back first.
        ticket->setLocalPosition({100, 50, 0});
        int runs = 0;
        SwapOrClick* input = withAction(runs);
        input->setEnabled(c.enabled);
        // A zero move is a press and release on one spot, which is a tap. The gesture must reach
        // the ticket even in the disabled cases, so a count of 0 there is the component's doing.
        ASSERT_TRUE(driver->drag("Ticket", c.move, 0.3f));
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(input->isDraging());
        // Removed and stepped before the next case adds another one, so that only one component
        // answers each gesture.
        input->destroy();
        driver->step();
    }
}

TEST_F(SwapOrClickTest, TheElementMovesOneLocalUnitPerPixelOnceTheDragBegins) {
    int runs = 0;
    eng::Vec3 seenAtRelease;
    SwapOrClick* input = ticket->addComponent<SwapOrClick>();
    // Reads the position inside the action, which shows that the final move is applied before the
    // action runs.
    input->SetAction([&] { seenAtRelease = ticket->localPosition(); ++runs; }, true);
    eng::Vec2 press = driver->screenPositionOf(*ticket);
    world().pointer().down(press);
    driver->step();
    world().pointer().move(press + eng::Vec2{30, 0});  // past the drag threshold: the drag begins here
    driver->step();
    EXPECT_TRUE(input->isDraging());
    EXPECT_EQ(ticket->localPosition(), (eng::Vec3{100, 50, 0}));
    // Movement counts from where the drag began, 30 pixels right of the press: 230 - 30 = 200
    // takes x from 100 to 300, and y goes from 50 to -50.
    world().pointer().move(press + eng::Vec2{230, -100});
    driver->step();
    EXPECT_EQ(ticket->localPosition(), (eng::Vec3{300, -50, 0}));
    EXPECT_EQ(runs, 0);
    // The release lies 20 pixels past the last move and still counts: 250 - 30 = 220, so x ends at
    // 320.
    world().pointer().up(press + eng::Vec2{250, -100});
    driver->step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenAtRelease, (eng::Vec3{320, -50, 0}));  // dropped where the finger let go
}

TEST_F(SwapOrClickTest, WithoutAnActionATapOnlyWarns) {
    ticket->addComponent<SwapOrClick>();
    ASSERT_TRUE(driver->tap("Ticket"));
    EXPECT_TRUE(driver->logged("SwapOrClick: Ticket has no action set"));
}

TEST_F(SwapOrClickTest, TheDiagnosticMakesItsNodeTappableAndDraggableOnItsFirstFrame) {
    ticket->addComponent<TestCallBack>();
    // The input component is not there yet: the diagnostic adds it on its first frame, not when it
    // is attached.
    EXPECT_EQ(ticket->getComponent<SwapOrClick>(), nullptr);
    driver->step();
    SwapOrClick* input = ticket->getComponent<SwapOrClick>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->GetAction());
    EXPECT_EQ(driver->fieldsOf(*input)["isFollowToHind"], true);

    ASSERT_TRUE(driver->tap("Ticket"));
    ASSERT_TRUE(driver->drag("Ticket", {200, 0}, 0.2f));
    int logged = 0;
    // Whole lines are compared, so this text must match the diagnostic's message exactly. One tap
    // and one drag give two lines.
    for (const std::string& line : driver->logLines())
        if (line == "需要调用的方法") ++logged;
    EXPECT_EQ(logged, 2);
}

}  // namespace
}  // namespace game::test
