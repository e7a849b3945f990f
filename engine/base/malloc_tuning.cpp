// glibc's mallopt settings for rasters; other C libraries (the browser's) have none.
#include "engine/base/malloc_tuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::platform {

void tuneAllocatorForRasters() {
#if defined(__GLIBC__)
    // Rasters are large and made on worker threads, each with its own malloc
    // arena: a fixed mmap threshold keeps every large surface in its own
    // mapping, given back when freed, instead of glibc raising the threshold
    // and keeping freed rasters in the arenas.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Two arenas, not one a thread: what the rest of a raster's work frees is
    // kept in fewer places (about 3 MB less at a visit's peak, as fast).
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace eng::platform
