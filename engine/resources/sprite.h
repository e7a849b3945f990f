// A sprite resource: an SVG or PNG file with its native size in layout units
// (an SVG's width and height, a PNG's pixel size). Loaded once and shared;
// rasterising for the screen belongs to the renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace eng {

class Sprite {
public:
    enum class Format { Svg, Png };
    Sprite(std::string resourcePath, std::string filePath, Format format, Vec2 nativeSize)
        : resourcePath_(std::move(resourcePath)), filePath_(std::move(filePath)), format_(format), size_(nativeSize) {}

    const std::string& resourcePath() const { return resourcePath_; }  // "Sprites/Drinks/KeLe"
    const std::string& filePath() const { return filePath_; }
    Format format() const { return format_; }
    Vec2 nativeSize() const { return size_; }

private:
    std::string resourcePath_;
    std::string filePath_;
    Format format_;
    Vec2 size_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
