// The pixel heights sprites are rasterised at. Sizes snap up to a short
// geometric series so a scale tween reuses a few rasters instead of making a
// new one every frame; drawing a raster a little smaller costs nothing.
#pragma once

namespace eng {

constexpr int kMinRasterSize = 16;    // pixels
constexpr int kMaxRasterSize = 4096;  // pixels, in either direction
constexpr float kRasterStep = 1.125f;  // each bucket is this much larger than the last

// The raster height for a sprite drawn `pixels` tall: the first of
// 16, 18, 21, ... (steps of 12.5 %) not below it, at most `limit` (<= 4096).
int rasterBucket(float pixels, int limit = kMaxRasterSize);

}  // namespace eng
