// A desktop has a display when DISPLAY or WAYLAND_DISPLAY names one.
#include "engine/platform/display.h"

#include <cstdlib>

namespace eng::platform {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace eng::platform
