// Whether the game can open a window here: a desktop needs an X11 or Wayland
// display; a browser always has its page.
#pragma once

namespace eng::platform {

bool hasDisplay();

}  // namespace eng::platform
