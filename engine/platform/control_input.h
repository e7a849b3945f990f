// Where the control mode's commands come from: standard input on a desktop;
// in a browser the page's bridge (Module.control(line), see the README).
#pragma once

#include "engine/automation/control_channel.h"

namespace eng::platform {

ControlChannel::ReadLine openControlInput();

}  // namespace eng::platform
