// The ranges that numbers from outside (command line, scripts, recordings) must lie in.
#pragma once

#include "engine/base/number_text.h"

namespace eng {

// The sides of a window or offscreen surface, in pixels: larger ones are refused before allocating.
inline constexpr NumberRange<int> kScreenSideRange{1, 8192};
// Pointer positions from outside, in screen pixels (far off screen is allowed, not beyond).
inline constexpr NumberRange<float> kPointerRange{-1e6f, 1e6f};
// A replayed frame's time, in seconds.
inline constexpr NumberRange<float> kFrameTimeRange{0.0f, 1.0f};
// The longest stretch of frames without input a recording may skip: an hour at 60 fps.
inline constexpr long kMaxFrameGap = 60L * 60 * 60;

}  // namespace eng
