// The page hands control lines to eng_control_line (Module.control wraps it);
// they wait here until the next frame reads them. A page cannot block, so a
// read that asks to wait gives what is there, like one that does not.
#include "engine/platform/control_input.h"

#include <emscripten.h>

#include <deque>
#include <string>

namespace eng::platform {
namespace {

std::deque<std::string>& waitingLines() {
    static std::deque<std::string> lines;
    return lines;
}

}  // namespace

ControlChannel::ReadLine openControlInput() {
    return [](bool) {
        auto& lines = waitingLines();
        if (lines.empty()) return InputLine{InputLine::What::Nothing, {}};
        InputLine line{InputLine::What::Line, std::move(lines.front())};
        lines.pop_front();
        return line;
    };
}

}  // namespace eng::platform

extern "C" EMSCRIPTEN_KEEPALIVE void eng_control_line(const char* line) {
    eng::platform::waitingLines().emplace_back(line);
}
