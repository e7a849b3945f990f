// A page always has its canvas.
#include "engine/platform/display.h"

namespace eng::platform {

bool hasDisplay() { return true; }

}  // namespace eng::platform
