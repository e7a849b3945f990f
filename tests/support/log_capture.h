// Keeps every log line written while it lives, for fixtures that check messages.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace eng::test {

class LogCapture {
public:
    std::vector<std::pair<log::Level, std::string>> logLines;

    // Captured lines at `level`.
    std::vector<std::string> lines(log::Level level) const {
        std::vector<std::string> out;
        for (auto& [l, text] : logLines)
            if (l == level) out.push_back(text);
        return out;
    }

private:
    log::ScopedListener listener_{[this](log::Level level, std::string_view text) {
        logLines.emplace_back(level, std::string(text));
    }};
};

}  // namespace eng::test
