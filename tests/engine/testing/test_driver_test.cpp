// The test driver and the script runner drive input through the real event path.
#include <gtest/gtest.h>

#include "engine/automation/script.h"
#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/resource_store.h"
#include "engine/testing/test_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {
namespace {

// Remembers how far the drag has gone from the press.
struct DragProbe : Component, DragBeginHandler, DragHandler, DragEndHandler {
    ENG_COMPONENT(DragProbe)
    ScreenPoint moved{};
    int begins = 0, ends = 0;
    void onDragBegin(const PointerEventData&) override { ++begins; }
    // Each event already measures from the press, so the value is overwritten; adding them up
    // would count the early movement again and again.
    void onDrag(const PointerEventData& e) override { moved = e.screen - e.pressScreen; }
    void onDragEnd(const PointerEventData&) override { ++ends; }
};

class TestDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource root and the component types, DragProbe included, have to be in place
        // before instantiate: the drag test fetches a DragProbe from "Floor" that no code here
        // adds.
        ResourceStore::instance().setRoot(TEST_FIXTURES);
        registerEngineComponents();
        ComponentRegistry::instance().add<DragProbe>();
        board = driver.instantiate("Driver/TapBoard");
        // A fatal failure here leaves SetUp and makes gtest skip the test body, so the null
        // pointers below are not used.
        ASSERT_NE(board, nullptr);
        play = driver.node("TapBoard(Clone)/Play")->getComponent<Button>();
        play->addAction([this] { ++taps; });
        driver.step();
    }
    TestDriver driver{1920, 1080};
    Node* board = nullptr;
    Button* play = nullptr;
    int taps = 0;
};

TEST_F(TestDriverTest, TapsReachButtonsAtTheirPlaceOnScreen) {
    ScreenPoint at = driver.screenPositionOf(*driver.node("Play"));
    // On a 1920x1080 screen one layout unit is one pixel, so a button 400 units left of the centre
    // is at 960 - 400 = 560.
    EXPECT_NEAR(at.x, 960 - 400, 0.01);
    EXPECT_NEAR(at.y, 540, 0.01);
    EXPECT_TRUE(driver.tap("Play"));
    // A bare name and a full path reach the same button, so the count becomes two.
    EXPECT_TRUE(driver.tap("TapBoard(Clone)/Play"));
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(driver.tap("Hidden"));
    EXPECT_FALSE(driver.tap("Nowhere"));
}

TEST_F(TestDriverTest, DragsMoveThroughTheEventSystem) {
    auto* probe = driver.node("Floor")->getComponent<DragProbe>();
    EXPECT_TRUE(driver.drag("Floor", {-300, 0}, 0.5f));
    EXPECT_EQ(probe->begins, 1);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_NEAR(probe->moved.x, -300, 0.5);
    EXPECT_EQ(taps, 0);
}

TEST_F(TestDriverTest, AdvanceStepsWholeFramesAndLogsAreCaptured) {
    // SetUp has already stepped a frame, so the test compares a difference and not the absolute
    // time.
    double before = driver.world().clock().time();
    driver.advance(0.5f);
    EXPECT_NEAR(driver.world().clock().time() - before, 0.5, 1e-4);
    log::warning("成功购买了<color=green>DrinksPanel</color>");
    // The closing tag is left out on purpose: logged() accepts part of a line, while the next
    // check compares the whole line.
    EXPECT_TRUE(driver.logged("成功购买了<color=green>DrinksPanel"));
    EXPECT_EQ(driver.logLines(log::Level::Warning).back(), "成功购买了<color=green>DrinksPanel</color>");
    auto logs = driver.events().ofType("log");
    EXPECT_EQ(logs.back()["level"], "warning");
}

TEST_F(TestDriverTest, DumpAndFieldsReadBackTheScene) {
    auto dump = driver.dump();
    ASSERT_TRUE(dump.is_array());
    EXPECT_EQ(dump[0]["name"], "TapBoard(Clone)");
    EXPECT_EQ(dump[0]["children"][0]["path"], "TapBoard(Clone)/Play");
    EXPECT_EQ(driver.fieldsOf(*play)["interactable"], true);
}

TEST_F(TestDriverTest, ScriptRunnerTapsWaitsAndStopsOnAMissingNode) {
    std::string error;
    auto commands = parseScript("tap Play\nwait 0.5\ntap Play\ntap Missing\ntap Play\n", "t.txt", error);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(commands) << error;
    ScriptRunner runner(std::move(*commands), {});
    int frames = 0;
    // The limit of 200 frames ends the loop even if the runner never finishes; the script needs
    // only about half a second of game time.
    while (!runner.finished() && frames < 200) {
        runner.update(driver.world());
        driver.step();
        ++frames;
    }
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(runner.failed());
    EXPECT_NE(runner.error().find("line 4"), std::string::npos);
    EXPECT_NE(runner.error().find("Missing"), std::string::npos);
}

}  // namespace
}  // namespace eng
