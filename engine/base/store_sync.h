// Makes what was just written under the preference folder durable where the
// platform needs a step for it: nothing on a desktop (a committed SQLite file
// is on disk), so `done(true)` runs at once; in a browser the folder lives in
// memory over IndexedDB, and this starts copying it there (off the frame), then
// runs `done` on the main thread with whether IndexedDB confirmed the copy.
// Declared here, below the store; each platform's engine/platform/<native|web>/store_sync.cpp
// defines it.
#pragma once

#include <functional>

namespace eng::platform {

// Told whether the writes made before the sync was asked for are durable.
using StoreSynced = std::function<void(bool durable)>;

void syncStore(StoreSynced done);

}  // namespace eng::platform
