// The command runner behind scripts and the control mode: finds, wait-for, events, state.
#include <gtest/gtest.h>

#include "engine/automation/command_runner.h"
#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/resource_store.h"
#include "engine/testing/test_driver.h"
#include "engine/ui/button.h"

namespace eng {
namespace {

// Text commands are run against a small loaded board, and their answers are compared along with
// the frames they took. run() parses a line, starts it in the runner, then alternates one driver
// frame with one runner update until the command ends. Presses on the Play button are counted
// twice, in taps and as "tapped" events, so a test can check either the effect or the event
// stream. The world and the runner last for a whole test, so taps, time and unread events add up
// across its commands.
class CommandRunnerTest : public ::testing::Test {
protected:
    // The resource root and the component types must be in place before the board is instantiated.
    // The closing step gives the new nodes a frame before the first command.
    void SetUp() override {
        ResourceStore::instance().setRoot(TEST_FIXTURES);
        registerEngineComponents();
        ASSERT_NE(driver.instantiate("Control/Board"), nullptr);
        // The count goes up before the event is recorded, so the first tap's event carries count
        // 1.
        driver.node("Board(Clone)/Play")->getComponent<Button>()->addAction([this] {
            ++taps;
            driver.world().record("tapped", {{"count", taps}});
        });
        driver.step();
    }
    // Runs `line` to its end, one frame at a time; the answer and the frames it took.
    CommandResult run(const std::string& line, int* frames = nullptr) {
        std::string error;
        auto command = parseCommand(line, error);
        EXPECT_TRUE(command) << line << ": " << error;
        // A line that does not parse still returns a failed result, so the caller can go on
        // reading it.
        if (!command) return {false, error};
        // A command may finish right here. Then the loop below does not run and the frame count is
        // 0.
        runner.start(driver.world(), *command);
        // As the app loop does: a frame, then the runner before the next frame.
        int n = 0;
        // The limit ends a command that never finishes; it then fails as "no answer" instead of
        // hanging the test.
        while (runner.running() && n < 2000) {
            driver.step();
            ++n;
            runner.update(driver.world());
        }
        if (frames) *frames = n;
        auto result = runner.takeResult();
        EXPECT_TRUE(result) << line;
        return result ? *result : CommandResult{false, "no answer"};
    }
    // The screen size fixes the pixel positions used below, such as Play's centre at 560, 540.
    TestDriver driver{1920, 1080};
    // Only the third hook is given. The fields it returns are added to the answer of "state".
    CommandRunner runner{{nullptr, nullptr, [] { return nlohmann::json{{"extra", 7}}; }}};
    int taps = 0;
};

TEST_F(CommandRunnerTest, FindAnswersMatchingActiveNodesWithTheirScreenPlace) {
    struct Case {
        const char* line;
        std::vector<std::string> paths;
    };
    // A bare name matches at any depth, a path matches one place. Filters narrow the result
    // further, and a field the component lacks matches nothing rather than being ignored. Alpha is
    // compared with the node's own value: the Play under the card has 0.5, and Card's group has
    // 0.5 too, so alpha=1 finds nothing.
    const Case cases[] = {
        {"find Play", {"Board(Clone)/Play", "Board(Clone)/Card/Play"}},
        {"find Board(Clone)/Card/Play", {"Board(Clone)/Card/Play"}},
        {"find component=Button", {"Board(Clone)/Play"}},  // Hidden is inactive
        {"find Hidden", {}},
        {"find Play component=Image interactable=true", {}},  // no Image field of that name
        {"find component=Button interactable=true", {"Board(Clone)/Play"}},
        {"find component=RectSize size=[600.0,300.0]", {"Board(Clone)/Card"}},
        {"find component=FadeGroup alpha=0.5", {"Board(Clone)/Card"}},
        {"find Play alpha=0.5", {"Board(Clone)/Card/Play"}},  // the node's own alpha, under the card's group
        {"find Card alpha=1", {}},
    };
    for (const Case& c : cases) {
        CommandResult r = run(c.line);
        ASSERT_TRUE(r.ok) << c.line << ": " << r.error;
        std::vector<std::string> paths;
        for (const auto& node : r.fields["nodes"]) paths.push_back(node["path"]);
        EXPECT_EQ(paths, c.paths) << c.line;
    }
    nlohmann::json play = run("find Board(Clone)/Play").fields["nodes"][0];
    EXPECT_EQ(play["screen"], nlohmann::json::array({560.0, 540.0}));
    // Left, top, width and height: 450 + 220 / 2 = 560 and 430 + 220 / 2 = 540, the centre given
    // as "screen".
    EXPECT_EQ(play["rect"], nlohmann::json::array({450.0, 430.0, 220.0, 220.0}));
    EXPECT_EQ(play["components"][1]["type"], "Button");
}

TEST_F(CommandRunnerTest, TapEndsAfterTheFrameThatDeliversItsRelease) {
    int frames = 0;
    CommandResult r = run("tap Play", &frames);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(frames, 2);  // the press, then the release
    EXPECT_EQ(taps, 1);
    // The same point as Play's centre, so it presses the same button without naming it.
    r = run("tap-at 560 540");
    EXPECT_EQ(taps, 2);
    r = run("tap Hidden");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "no active node 'Hidden' to tap");
}

TEST_F(CommandRunnerTest, WaitForHoldsAtOnceWaitsOrTimesOut) {
    int frames = 0;
    CommandResult r = run("wait-for 1 node Play", &frames);
    EXPECT_TRUE(r.ok);
    // The condition already holds when the command starts, so no frame passes.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(r.fields["nodes"][0]["name"], "Play");

    // The node appears after 0.5 s of game time.
    Node* hidden = driver.world().findByPath("Board(Clone)/Hidden");
    driver.node("Board(Clone)/Play")->getComponent<Button>()->startRoutine(
        delayedCall(0.5f, [hidden] { hidden->setActive(true); }));
    r = run("wait-for 2 node Hidden", &frames);
    EXPECT_TRUE(r.ok);
    // Measured in game time. A frame is 1/60 s, about 0.017 s, so the tolerance covers being one
    // frame late.
    EXPECT_NEAR(r.fields["after"].get<double>(), 0.5, 0.02);

    double before = driver.world().clock().time();
    r = run("wait-for 0.3 component DragProbeMissing");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "wait-for component DragProbeMissing: not there after 0.3 s");
    EXPECT_NEAR(driver.world().clock().time() - before, 0.3, 0.02);
}

// Reading an event through wait-for does not use it up; only the "events" command empties the
// list. A script can therefore tap first and wait afterwards.
TEST_F(CommandRunnerTest, EventsAreKeptUntilTakenAndWaitForLooksAtThem) {
    driver.world().events().setListener([this](const nlohmann::json& e) { runner.noteEvent(e); });
    run("tap Play");
    run("tap Play");
    // Both taps' events are unread, so a wait-for after the tap cannot miss them.
    CommandResult r = run("wait-for 0.2 event tapped count=2");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.fields["event"]["count"], 2);
    // A wait that times out leaves the unread events in place as well, as the next command shows.
    EXPECT_FALSE(run("wait-for 0.1 event tapped count=3").ok);
    nlohmann::json events = run("events").fields["events"];
    int tapped = 0;
    // Other events may be in the list, so only the taps are counted.
    for (const auto& e : events) tapped += e["type"] == "tapped";
    EXPECT_EQ(tapped, 2);
    EXPECT_TRUE(run("events").fields["events"].empty());
    EXPECT_FALSE(run("wait-for 0.1 event tapped").ok) << "taken events no longer count";
    // The runner is declared after the driver and so is destroyed first. Without this, an event
    // recorded during teardown would call into a runner that is gone.
    driver.world().events().setListener(nullptr);
}

TEST_F(CommandRunnerTest, StateHasTheSceneTheTimeAndWhatTheAppAdds) {
    run("wait 0.25");
    CommandResult r = run("state");
    EXPECT_EQ(r.fields["extra"], 7);
    // The tolerance is far below one frame, so a time taken a frame earlier would fail.
    EXPECT_NEAR(r.fields["time"].get<double>(), driver.world().clock().time(), 0.001);
    EXPECT_EQ(r.fields["scene"], driver.world().sceneIndex());
}

TEST_F(CommandRunnerTest, DragAtTakesItsSecondsAndIsNoTap) {
    int frames = 0;
    CommandResult r = run("drag-at 560 540 300 0 0.5", &frames);
    EXPECT_TRUE(r.ok);
    // Half a second at 60 frames a second gives the 30 moves.
    EXPECT_EQ(frames, 32);  // the press, 30 moves, the release
    EXPECT_EQ(taps, 0) << "a press that moved away is no tap";
    // Moves only 2 pixels, so the release still counts as a tap on the button.
    run("drag-at 560 540 2 0 0.1");
    EXPECT_EQ(taps, 1) << "a drag shorter than the tap slop still taps";
}

}  // namespace
}  // namespace eng
