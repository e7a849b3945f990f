// SDL 2's software renderer fills a textured triangle with 32-bit integer
// sums that overflow once 8 x (its area in pixels) x (the texture's size in
// texels) passes 2^31 — a turned sprite about 900 pixels wide with a raster as
// large — and then reads outside the texture and crashes. Such triangles are
// drawn in screen tiles small enough to stay in range.
#pragma once

#include "engine/render/screen_polygon.h"

namespace eng {

// The side, in pixels, of square screen tiles that keep every triangle in
// range for a texture of `textureSize` texels (its larger side).
int softwareTileSize(int textureSize);
// True when a triangle of a fan over `polygon` could go out of range.
bool needsSoftwareTiles(const ScreenPolygon& polygon, int textureSize);

}  // namespace eng
