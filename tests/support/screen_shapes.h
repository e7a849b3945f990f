// The screens every test of a screen conversion runs on: the 1080-line reference, a smaller screen
// of the same shape, and a 4:3 tablet, whose width and height scale differently. A conversion that
// is right only at 1080 lines, or that scales by the width, fails on one of the other two.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace eng::test {

struct ScreenShape {
    int width;
    int height;
};

inline constexpr ScreenShape kScreenShapes[] = {{1920, 1080}, {1280, 720}, {2048, 1536}};

inline std::string screenName(const ScreenShape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

inline void PrintTo(const ScreenShape& s, std::ostream* out) { *out << screenName(s); }

// Names parameterised tests after their screen ("1280x720").
inline std::string screenParamName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return screenName(info.param);
}

}  // namespace eng::test
