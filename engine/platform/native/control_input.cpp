// Standard input, read without blocking the frame loop unless asked to wait.
#include "engine/platform/control_input.h"

#include <unistd.h>

#include <memory>

#include "engine/platform/line_reader.h"

namespace eng::platform {

ControlChannel::ReadLine openControlInput() {
    auto reader = std::make_shared<LineReader>(STDIN_FILENO);
    return [reader](bool wait) { return reader->next(wait); };
}

}  // namespace eng::platform
