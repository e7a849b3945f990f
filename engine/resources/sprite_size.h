// Native sprite sizes read from file contents: an SVG's width and height
// (plain numbers or "px", else taken from the viewBox) and a PNG's IHDR chunk.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/number_text.h"

namespace eng {

// The largest side an SVG may give, in layout units; a larger, NaN or infinite size is no usable size.
inline constexpr float kMaxSvgSide = 100000.0f;

// Size in layout units from the root <svg> element; none when it gives no usable size.
std::optional<Vec2> svgNativeSize(std::string_view svgText);
// Pixel size from the IHDR chunk; none when the bytes do not start a PNG file.
std::optional<Vec2> pngNativeSize(std::string_view bytes);
// How many bytes pngNativeSize needs from the start of the file.
constexpr size_t kPngHeaderBytes = 24;

}  // namespace eng
