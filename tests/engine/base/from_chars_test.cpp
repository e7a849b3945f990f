// The floating-point reader for libraries without std::from_chars for floats:
// the same extent, value and errors as the standard reader.
#include "engine/base/from_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace eng {
namespace {

// One table drives the fallback reader, and where the standard library has its own floating-point
// reader, the same text goes through that too and both must agree. Each row gives the text, the
// expected error, how many characters are consumed and the value. A second test covers NaN and
// reading straight into a float, which the table of doubles cannot show.
struct Case {
    std::string text;
    std::errc error;
    size_t used;  // characters read
    double value;  // when read
};

// The longest valid prefix is read and the rest left alone. "7e+" uses 1 character, because an
// exponent without digits is not part of the number, and "0x10" reads as 0 and stops at the x. A
// leading plus or space is refused. "1e999" is well formed but too large: all 5 characters are
// consumed, yet no value is stored.
const Case kCases[] = {
    {"1.5", std::errc(), 3, 1.5},
    {"-0.25e2x", std::errc(), 7, -25.0},
    {".5", std::errc(), 2, 0.5},
    {"5.", std::errc(), 2, 5.0},
    {"7e", std::errc(), 1, 7.0},
    {"7e+", std::errc(), 1, 7.0},
    {"3E-1 ", std::errc(), 4, 0.3},
    {"0x10", std::errc(), 1, 0.0},
    {"12abc", std::errc(), 2, 12.0},
    {"-inf", std::errc(), 4, -std::numeric_limits<double>::infinity()},
    {"Infinity!", std::errc(), 8, std::numeric_limits<double>::infinity()},
    {"+1", std::errc::invalid_argument, 0, 0},
    {" 1", std::errc::invalid_argument, 0, 0},
    {"", std::errc::invalid_argument, 0, 0},
    {"-", std::errc::invalid_argument, 0, 0},
    {".", std::errc::invalid_argument, 0, 0},
    {"e5", std::errc::invalid_argument, 0, 0},
    {"1e999", std::errc::result_out_of_range, 5, 0},
};

TEST(FromCharsFallback, ReadsWhatTheStandardReaderReads) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        // A value that no row expects, so a write on failure would show.
        double value = 42;
        auto [end, error] = fromCharsFallback(first, last, value);
        EXPECT_EQ(error, c.error);
        // When nothing could be read, the end pointer must be the start of the text.
        if (c.error == std::errc::invalid_argument) {
            EXPECT_EQ(end, first);
        } else {
            EXPECT_EQ(end - first, static_cast<long>(c.used));
        }
        if (c.error == std::errc()) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_EQ(value, 42);  // left as it was
        }
#if defined(__cpp_lib_to_chars)
        double expected = 42;
        auto standard = std::from_chars(first, last, expected);
        EXPECT_EQ(standard.ec, error);
        EXPECT_EQ(standard.ptr, end);
        if (c.error == std::errc()) {
            EXPECT_EQ(expected, value);
        }
#endif
    }
}

TEST(FromCharsFallback, NanAndFloats) {
    std::string nan = "nan(1)x";
    double d = 0;
    auto read = fromCharsFallback(nan.data(), nan.data() + nan.size(), d);
    // The bracketed part belongs to the NaN, so "nan(1)" is 6 characters and the x is left.
    EXPECT_EQ(read.ptr - nan.data(), 6);
    EXPECT_TRUE(std::isnan(d));
    std::string small = "0.1";
    float f = 0;
    fromCharsFallback(small.data(), small.data() + small.size(), f);
    // Reading as a double and then narrowing would round twice, which can give a different float
    // for some inputs.
    EXPECT_EQ(f, 0.1f);  // rounded once, as a float
    // Fits a double but not a float, whose largest value is about 3.4e38, so the range must be
    // checked for the type being read.
    std::string big = "1e39";
    auto tooBig = fromCharsFallback(big.data(), big.data() + big.size(), f);
    EXPECT_EQ(tooBig.ec, std::errc::result_out_of_range);
}

}  // namespace
}  // namespace eng
