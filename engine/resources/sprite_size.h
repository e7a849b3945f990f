// Native sprite sizes read from file contents: an SVG's width and height
// (plain numbers or "px", else taken from the viewBox) and a PNG's IHDR chunk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/number_text.h"
#include "engine/resources/sprite.h"

namespace eng {

// The largest side an SVG may give, in layout units; a larger, NaN or infinite size is no usable size.
inline constexpr float kMaxSvgSide = 100000.0f;

// Size in layout units from the root <svg> element; none when it gives no usable size.
std::optional<Vec2> svgNativeSize(std::string_view svgText);
// The borders from the root <svg> element's "data-slice": one number for all
// four or four in CSS order (top, right, bottom, left), in the SVG's units.
// None without the attribute; an error naming the attribute when it is not
// numbers that fit inside `nativeSize`.
struct SliceReading {
    std::optional<SpriteSlice> slice;
    std::string error;
};
SliceReading svgSlice(std::string_view svgText, Vec2 nativeSize);
// The root <svg> element's "data-density": a number above 0 and at most 1.
// None without the attribute; an error naming it when it is anything else.
struct DensityReading {
    std::optional<float> density;
    std::string error;
};
DensityReading svgDensity(std::string_view svgText);
// Pixel size from the IHDR chunk; none when the bytes do not start a PNG file.
std::optional<Vec2> pngNativeSize(std::string_view bytes);
// How many bytes pngNativeSize needs from the start of the file.
constexpr size_t kPngHeaderBytes = 24;

}  // namespace eng
