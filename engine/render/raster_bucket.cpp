// Raster size buckets.
#include "engine/render/raster_bucket.h"

#include <algorithm>
#include <cmath>

namespace eng {

int rasterBucket(float pixels, int limit) {
    limit = std::clamp(limit, 1, kMaxRasterSize);
    float bucket = kMinRasterSize;
    // At most ~48 steps from 16 to 4096; a loop keeps every bucket exactly reproducible.
    while (bucket < pixels && bucket < static_cast<float>(limit)) bucket *= kRasterStep;
    return std::min(static_cast<int>(std::ceil(bucket)), limit);
}

}  // namespace eng
