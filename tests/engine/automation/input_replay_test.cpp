// Reading recordings: what a recorder writes comes back; anything out of range, backwards or jumping is refused by line.
#include <gtest/gtest.h>

#include "engine/automation/input_recording.h"

namespace eng {
namespace {

constexpr const char* kHeader = "{\"seed\": 7, \"size\": [640, 480]}\n";

TEST(InputReplayTest, ReadsTheHeaderAndFramesInOrder) {
    std::string error;
    // Accepted on purpose here: an empty line, a gap from frame 0 to frame 5, and coordinates that
    // are negative or far outside the 640 by 480 screen.
    auto replay = InputReplay::parse(std::string(kHeader) +
                                         "{\"f\": 0, \"dt\": 0.016}\n"
                                         "\n"
                                         "{\"f\": 5, \"dt\": 0.02, \"in\": [[\"down\", 10, 20], [\"up\", -3.5, 1e5]]}\n",
                                     "r.jsonl", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->seed(), 7u);
    EXPECT_EQ(replay->width(), 640);
    EXPECT_EQ(replay->height(), 480);
    // The last recorded frame, 5, still has to be played, so the replay is finished only from
    // frame 6 on.
    EXPECT_FALSE(replay->finished(5));
    EXPECT_TRUE(replay->finished(6));
}

TEST(InputReplayTest, BadLinesAreRefusedWithTheirLineNamed) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const std::string h = kHeader;
    // Frame numbers must strictly rise, so a repeated 3 is refused like a step back to 2, and a
    // huge jump is refused as well. The seed has to fit 32 unsigned bits, up to 4294967295. The
    // coordinate 1e39 is a valid JSON number but larger than a float can hold. The byte \xff is
    // not valid UTF-8; there only the line prefix is compared, not the reason.
    const Case cases[] = {
        {"{\"seed\": -1, \"size\": [640, 480]}\n", "r:1: the seed is not from 0 to 4294967295"},
        {"{\"seed\": 1e30, \"size\": [640, 480]}\n", "r:1: the seed is not a whole number"},
        {"{\"seed\": 1, \"size\": [1e30, 480]}\n", "r:1: the width is not a whole number"},
        {"{\"seed\": 1, \"size\": [100000, 480]}\n", "r:1: the width is not from 1 to 8192"},
        {"{\"seed\": 1, \"size\": [640, 0]}\n", "r:1: the height is not from 1 to 8192"},
        {"{\"seed\": 1, \"size\": [640]}\n", "r:1: the size is not [width, height]"},
        {h + "{\"f\": 3, \"dt\": 0.1}\n{\"f\": 2, \"dt\": 0.1}\n", "r:3: frame 2 does not come after frame 3"},
        {h + "{\"f\": 3, \"dt\": 0.1}\n{\"f\": 3, \"dt\": 0.1}\n", "r:3: frame 3 does not come after frame 3"},
        {h + "{\"f\": 1, \"dt\": 0.1}\n{\"f\": 99999999999, \"dt\": 0.1}\n", "r:3: frame 99999999999 jumps more than"},
        {h + "{\"f\": -1, \"dt\": 0.1}\n", "r:2: the frame number is not from 0"},
        {h + "{\"f\": 1.5, \"dt\": 0.1}\n", "r:2: the frame number is not a whole number"},
        {h + "{\"f\": 1, \"dt\": 1e300}\n", "r:2: the frame time is not a number from 0 to 1"},
        {h + "{\"f\": 1, \"dt\": -0.1}\n", "r:2: the frame time is not a number from 0 to 1"},
        {h + "{\"f\": 1, \"dt\": 0.1, \"in\": [[\"down\", 1e39, 0]]}\n", "r:2: an input's x is not a number"},
        {h + "{\"f\": 1, \"dt\": 0.1, \"in\": [[\"down\", 0]]}\n", "r:2: an input is not [kind, x, y]"},
        {h + "{\"f\": 1, \"dt\": 0.1, \"in\": [[\"hover\", 0, 0]]}\n", "r:2: unknown input kind"},
        {h + "{\"f\": 1, \"dt\": 0.1, \"in\": 3}\n", "r:2: \"in\" is not a list"},
        {h + "[1, 2]\n", "r:2: a line is not an object"},
        {h + "{\"f\": 1, \"dt\": 0.1, \"in\": [[\"\xff\", 0, 0]]}\n", "r:2: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputReplay::parse(c.text, "r", error));
        // rfind with position 0 matches at the start only, so an expected text may leave out the
        // end of the message.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

}  // namespace
}  // namespace eng
