// Makes what was just written under the preference folder durable where the
// platform needs a step for it: nothing on a desktop (a committed SQLite file
// is on disk); in a browser the folder lives in memory over IndexedDB, and
// this starts copying it there (done within a few milliseconds, off the frame).
// Declared here, below the store; each platform's engine/platform/<native|web>/store_sync.cpp
// defines it.
#pragma once

namespace eng::platform {

void syncStore();

}  // namespace eng::platform
