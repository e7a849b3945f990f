// Automation scripts: parsing and errors.
#include <gtest/gtest.h>

#include "engine/automation/script.h"

namespace eng {
namespace {

// Two entry points are covered. parseScript reads a whole file's text and stops with an error
// naming the file and line; parseCommand reads a single line and reports the reason alone. Both
// yield ScriptCommand values whose kind decides which of the shared fields, such as target, point,
// delta and seconds, carry meaning. Commands that return an answer, such as find and state, are
// refused in a script file but accepted by parseCommand.
TEST(ScriptParseTest, ReadsEveryCommandAndSkipsComments) {
    std::string error;
    auto commands = parseScript(
        "# opening\n"
        "wait 6.5\n"
        "tap yellowCar   # the cart\n"
        "\n"
        "tap-at 960 540\n"
        "drag Canvas/Floor -300 0 0.5\n"
        "capture out/a.png\n"
        "dump out/a.json\n"
        "quit\n",
        "demo.txt", error);
    ASSERT_TRUE(commands) << error;
    // Nine lines give seven commands: the opening comment and the blank line produce none.
    ASSERT_EQ(commands->size(), 7u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ((*commands)[0].kind, K::Wait);
    EXPECT_FLOAT_EQ((*commands)[0].seconds, 6.5f);
    EXPECT_EQ((*commands)[1].target, "yellowCar");
    EXPECT_EQ((*commands)[1].line, 3);
    EXPECT_EQ((*commands)[2].point, (ScreenPoint{960, 540}));
    EXPECT_EQ((*commands)[3].kind, K::Drag);
    EXPECT_EQ((*commands)[3].delta, (ScreenPoint{-300, 0}));
    EXPECT_FLOAT_EQ((*commands)[3].seconds, 0.5f);
    // File commands keep their path in target, the same field that holds a node name for tap.
    EXPECT_EQ((*commands)[4].target, "out/a.png");
    EXPECT_EQ((*commands)[5].kind, K::Dump);
    EXPECT_EQ((*commands)[6].kind, K::Quit);
}

TEST(ScriptParseTest, BadLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Besides absent arguments, the table covers numbers that a plain conversion would let
    // through: nan and inf, values past the limits such as 1e7 seconds, and a number with text
    // stuck to it, "2s". Extra words are refused too, so "tap a b" does not quietly tap a. An
    // event filter needs an equals sign, which the bare "name" lacks. The two-line cases fail on
    // their second line and must report 2.
    const Case cases[] = {
        {"wait\n", "s.txt:1: wait needs SECONDS"},
        {"wait -1\n", "s.txt:1: wait needs SECONDS"},
        {"wait 1\njump 3\n", "s.txt:2: unknown command 'jump'"},
        {"tap\n", "s.txt:1: tap needs a NODE"},
        {"tap-at 10\n", "s.txt:1: tap-at needs X Y"},
        {"drag a 1 2\n", "s.txt:1: drag needs NODE DX DY SECONDS"},
        {"capture\n", "s.txt:1: capture needs a FILE"},
        {"tap a b\n", "s.txt:1: unexpected 'b' after tap"},
        {"wait nan\n", "s.txt:1: wait needs SECONDS from 0 to 1000000"},
        {"wait inf\n", "s.txt:1: wait needs SECONDS from 0 to 1000000"},
        {"wait 1e7\n", "s.txt:1: wait needs SECONDS from 0 to 1000000"},
        {"wait 2s\n", "s.txt:1: wait needs SECONDS"},
        {"tap-at 1e39 0\n", "s.txt:1: tap-at needs X Y, each from -1000000 to 1000000"},
        {"tap-at 0 -nan\n", "s.txt:1: tap-at needs X Y"},
        {"drag a 1 2 1e30\n", "s.txt:1: drag needs NODE DX DY SECONDS (DX DY from -1000000 to 1000000, SECONDS from 0 to 3600)"},
        {"drag a inf 2 1\n", "s.txt:1: drag needs NODE DX DY SECONDS"},
        {"drag-at 1 2 3 4\n", "s.txt:1: drag-at needs X Y DX DY SECONDS"},
        {"wait-for 5 node\n", "s.txt:1: wait-for needs SECONDS"},
        {"wait-for 5 thing X\n", "s.txt:1: wait-for needs SECONDS"},
        {"wait-for 5 event sound name\n", "s.txt:1: wait-for needs SECONDS"},
        {"wait-for -1 node X\n", "s.txt:1: wait-for needs SECONDS"},
        {"wait-for nan node X\n", "s.txt:1: wait-for needs SECONDS from 0 to 1000000"},
        {"drag-at 0 0 inf 0 1\n", "s.txt:1: drag-at needs X Y DX DY SECONDS (X Y DX DY from -1000000 to 1000000"},
        {"find yellowCar\n", "s.txt:1: find answers only in --control mode"},
        {"wait 1\nstate\n", "s.txt:2: state answers only in --control mode"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.text, "s.txt", error)) << c.text;
        // Compares the start of the message only, so most rows can leave out the ranges that
        // follow.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST(ScriptParseTest, ControlCommandsReadTheirTargetsAndFilters) {
    using K = ScriptCommand::Kind;
    using U = ScriptCommand::Until;
    using Filters = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* line;
        K kind;
        // For "wait-for ... event" the target is the event's type, here "sound"; for "find" it is
        // the node. The component is empty when none was asked for.
        std::string target, component;
        Filters filters;
    };
    // component= is taken out into its own field, and the other pairs stay as filters in the order
    // written. Their values are kept as text: "true" and "1" are not converted here, and "x=" is a
    // filter with an empty value, not an error.
    const Case cases[] = {
        {"find", K::Find, "", "", {}},
        {"find yellowCar", K::Find, "yellowCar", "", {}},
        {"find component=Button interactable=true", K::Find, "", "Button", {{"interactable", "true"}}},
        {"find Icon component=FadeGroup alpha=1 x=", K::Find, "Icon", "FadeGroup", {{"alpha", "1"}, {"x", ""}}},
        {"wait-for 3 event sound name=AudioAsstes/ThingsDrop", K::WaitFor, "sound", "",
         {{"name", "AudioAsstes/ThingsDrop"}}},
        {"events", K::Events, "", "", {}},
        {"state   # comment", K::State, "", "", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto command = parseCommand(c.line, error);
        ASSERT_TRUE(command) << c.line << ": " << error;
        EXPECT_EQ(command->kind, c.kind) << c.line;
        EXPECT_EQ(command->target, c.target) << c.line;
        EXPECT_EQ(command->component, c.component) << c.line;
        EXPECT_EQ(command->filters, c.filters) << c.line;
    }
    std::string error;
    auto waitFor = parseCommand("wait-for 2.5 component DrinkPanel", error);
    ASSERT_TRUE(waitFor);
    // WaitFor covers several conditions, and until tells which one was asked for.
    EXPECT_EQ(waitFor->until, U::Component);
    EXPECT_FLOAT_EQ(waitFor->seconds, 2.5f);
    auto dragAt = parseCommand("drag-at 10 20 -30 40 0.5", error);
    ASSERT_TRUE(dragAt);
    EXPECT_EQ(dragAt->point, (ScreenPoint{10, 20}));
    EXPECT_EQ(dragAt->delta, (ScreenPoint{-30, 40}));
    // A filter needs a field name before the equals sign. The error has no file or line in front,
    // since a single command has neither.
    EXPECT_FALSE(parseCommand("find =x", error));
    EXPECT_EQ(error, "find takes [NODE] [component=TYPE] [FIELD=VALUE ...]");
    // error still holds the text from the failed find above, so parseCommand has to clear it. An
    // empty error is how a caller tells a line with nothing to do from a bad one.
    EXPECT_FALSE(parseCommand("   # nothing", error));
    EXPECT_TRUE(error.empty()) << "a comment is no command and no error";
}

}  // namespace
}  // namespace eng
