// Standard input's lines for the control mode: whole lines only, without waiting unless asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/line_reader.h"

namespace eng {
namespace {

using What = InputLine::What;

// A pipe plays the part of standard input: the tests write to one end and the reader takes lines
// from the other.
class LineReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds), 0); }
    void TearDown() override {
        ::close(fds[0]);
        // endInput() may have closed this end already and marked it with -1; closing the number
        // twice could hit a descriptor opened since.
        if (fds[1] >= 0) ::close(fds[1]);
    }
    void write(const std::string& text) { ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    // A pipe reports its end only when the writing end is closed.
    void endInput() {
        ::close(fds[1]);
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

TEST_F(LineReaderTest, GivesWholeLinesAndNothingWhileALineIsIncomplete) {
    LineReader reader(fds[0]);
    EXPECT_EQ(reader.next(false).what, What::Nothing) << "no input yet, and no waiting";
    write("wait 1\r\nta");
    InputLine first = reader.next(false);
    EXPECT_EQ(first.what, What::Line);
    EXPECT_EQ(first.text, "wait 1");
    EXPECT_EQ(reader.next(false).what, What::Nothing) << "half a line is not a command yet";
    // Finishes "ta" to "tap Play", adds an empty line and leaves "state" without a newline. All of
    // it is in the pipe, so the waiting calls below find their lines at once.
    write("p Play\n\nstate");
    EXPECT_EQ(reader.next(true).text, "tap Play");
    InputLine empty = reader.next(true);
    EXPECT_EQ(empty.what, What::Line);
    EXPECT_EQ(empty.text, "");
    endInput();
    InputLine last = reader.next(true);
    EXPECT_EQ(last.what, What::Line);
    EXPECT_EQ(last.text, "state") << "a last line without its newline still counts";
    EXPECT_EQ(reader.next(true).what, What::End);
    // The end is lasting: asking again, with or without waiting, gives it once more.
    EXPECT_EQ(reader.next(false).what, What::End);
}

}  // namespace
}  // namespace eng
