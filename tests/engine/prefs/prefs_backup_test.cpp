// The backup text format: keys escape and come back byte for byte; anything damaged is refused.
#include <gtest/gtest.h>

#include "tests/engine/prefs/prefs_fixture.h"

namespace eng::prefs_test {
namespace {

// Takes each key through escaping and back on its own, then all of them together through a whole
// backup text.
TEST(PrefsBackupTest, EveryKeyRoundTripsAndStaysOnOneLine) {
    // The zero byte needs its explicit length, or the string would end before it. The last two
    // keys only look like escapes: "\x41" must come back as four characters, not as "A".
    const std::string keys[] = {
        "isHaveStickers0", "it's", "贴纸\n1", "tab\tand\\backslash", "\r\n\x7f\x1b", std::string("\0", 1), "",
        "\\n is not a line break", "\\x41",
    };
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        std::string escaped = escapePrefsKey(key);
        // The cast matters where char is signed: the bytes of the Chinese key would be negative
        // there and count as control characters.
        for (char c : escaped) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
        EXPECT_EQ(unescapePrefsKey(escaped), key);
    }
    PrefsValues values;
    // Nine keys get -3000, -2000 and so on up to 5000, so negative numbers and zero are covered.
    for (int i = 0; const std::string& key : keys) values[key] = i++ * 1000 - 3000;
    // INT_MIN has no positive counterpart in an int, so a reader that parsed the digits first and
    // negated later would fail here.
    values["min"] = INT_MIN;
    PrefsBackupRead read = parsePrefsBackup(formatPrefsBackup(values));
    EXPECT_EQ(read.state, PrefsBackupRead::State::Good);
    EXPECT_EQ(read.values, values);
}

// A good text has the header line, one line for each value with a tab after the key, and an end
// line with the number of values. Whatever breaks this makes the text damaged, but the whole lines
// that can be read are still returned.
TEST(PrefsBackupTest, DamagedTextIsRefusedWithAReasonAndKeepsItsWholeGoodLines) {
    struct Case {
        std::string text;
        PrefsValues readable;
    };
    // Some less obvious cases: 2147483648 is one more than an int can hold, a repeated key keeps
    // its first value, and a bad line does not stop the reading of the lines after it.
    const Case cases[] = {
        {"", {}},
        {"garbage\n", {}},
        {"prefs backup 2\nend 0\n", {}},
        {"prefs backup 1\n", {}},
        {"prefs backup 1\na\t1\nend 0\n", {{"a", 1}}},
        {"prefs backup 1\na\t1\nend 1", {{"a", 1}}},
        {"prefs backup 1\na\t1\nb\t23", {{"a", 1}}},  // "b" was cut short: 23 may be 234
        {"prefs backup 1\na 1\nend 1\n", {}},
        {"prefs backup 1\na\\q\t1\nend 1\n", {}},
        {"prefs backup 1\na\\x4\t1\nend 1\n", {}},
        {"prefs backup 1\na\t1x\nb\t2\nend 2\n", {{"b", 2}}},
        {"prefs backup 1\na\t\nend 1\n", {}},
        {"prefs backup 1\na\t2147483648\nend 1\n", {}},
        {"prefs backup 1\na\t1\na\t2\nend 2\n", {{"a", 1}}},
        {"prefs backup 1\nend 0\nend 0\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PrefsBackupRead read = parsePrefsBackup(c.text);
        EXPECT_EQ(read.state, PrefsBackupRead::State::Damaged);
        EXPECT_FALSE(read.problem.empty());
        EXPECT_EQ(read.values, c.readable);
    }
}

// A missing file has a state of its own and no problem text, so a caller can tell it from a
// damaged one.
TEST(PrefsBackupTest, MissingFileIsNotDamage) {
    PrefsBackupRead read = readPrefsBackup(fs::temp_directory_path() / "eng-prefs-no-such-backup");
    EXPECT_EQ(read.state, PrefsBackupRead::State::Missing);
    EXPECT_TRUE(read.problem.empty());
}

}  // namespace
}  // namespace eng::prefs_test
