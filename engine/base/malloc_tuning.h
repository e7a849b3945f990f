// Tunes the C library's allocator for large rasters made on worker threads,
// where the library has such settings (glibc); elsewhere it does nothing.
// A shim over the C library, so it sits with the other shims in base/.
#pragma once

namespace eng::platform {

void tuneAllocatorForRasters();

}  // namespace eng::platform
