// On a desktop a committed write is already on disk.
#include "engine/platform/store_sync.h"

namespace eng::platform {

void syncStore() {}

}  // namespace eng::platform
