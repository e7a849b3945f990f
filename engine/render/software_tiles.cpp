// The integer range of SDL's software triangle filler, with a safety factor of two.
#include "engine/render/software_tiles.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// 2^31 over 8 (SDL's two fixed-point bits squared, times two for the cross
// product), halved for safety: the largest (area x texels) allowed.
constexpr double kLimit = 2147483648.0 / 8 / 2;

}  // namespace

int softwareTileSize(int textureSize) {
    // A triangle inside a tile covers at most half of it.
    double side = std::sqrt(2 * kLimit / std::max(textureSize, 1));
    return std::max(static_cast<int>(side), 16);
}

bool needsSoftwareTiles(const ScreenPolygon& polygon, int textureSize) {
    double twiceArea = 0;  // shoelace: no triangle of the fan is larger than the whole
    for (int i = 0; i < polygon.count; ++i) {
        SDL_FPoint a = polygon.vertices[i].position, b = polygon.vertices[(i + 1) % polygon.count].position;
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twiceArea) / 2 * std::max(textureSize, 1) > kLimit;
}

}  // namespace eng
