// On a desktop a committed write is already on disk.
#include "engine/base/store_sync.h"

namespace eng::platform {

void syncStore(StoreSynced done) {
    if (done) done(true);
}

}  // namespace eng::platform
