// A sprite resource: an SVG or PNG file with its native size in layout units
// (an SVG's width and height, a PNG's pixel size) and, for a sliced sprite,
// its borders and the density it is rasterised at. Loaded once and shared; rasterising for the screen belongs to
// the renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace eng {

// The borders of a sliced sprite in its native units. Drawn at any size, its
// corners keep their size, its edges stretch along their length and its
// middle both ways, so a card is rasterised at its small native size.
struct SpriteSlice {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
public:
    enum class Format { Svg, Png };
    Sprite(std::string resourcePath, std::string filePath, Format format, Vec2 nativeSize, SpriteSlice slice = {},
           float density = 1.0f)
        : resourcePath_(std::move(resourcePath)),
          filePath_(std::move(filePath)),
          format_(format),
          size_(nativeSize),
          slice_(slice),
          density_(density) {}

    const std::string& resourcePath() const { return resourcePath_; }  // "Sprites/Drinks/KeLe"
    const std::string& filePath() const { return filePath_; }
    Format format() const { return format_; }
    Vec2 nativeSize() const { return size_; }
    const SpriteSlice& slice() const { return slice_; }
    // The fraction of the drawn size it is rasterised at (1 unless its art has
    // no detail to lose, like a flat background); drawn stretched.
    float density() const { return density_; }

private:
    std::string resourcePath_;
    std::string filePath_;
    Format format_;
    Vec2 size_;
    SpriteSlice slice_;
    float density_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
