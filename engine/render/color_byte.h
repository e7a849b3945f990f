// Colour channels from the engine's 0..1 floats to SDL's 0..255 bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// The nearest byte to `channel` (0..1); out-of-range values clamp, NaN is 0.
inline uint8_t colorByte(float channel) {
    if (std::isnan(channel)) return 0;
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace eng
