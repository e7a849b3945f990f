// On a desktop a committed write is already on disk.
#include "engine/base/store_sync.h"

namespace eng::platform {

void syncStore() {}

}  // namespace eng::platform
