// Parsing and stepping of automation scripts.
#include "engine/automation/script.h"

#include <sstream>

#include "engine/base/log.h"

namespace eng {

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string_view fileName,
                                                      std::string& error) {
    std::vector<ScriptCommand> out;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int lineNo = 0;
    auto bad = [&](const std::string& what) {
        error = std::string(fileName) + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        std::string what;
        std::optional<ScriptCommand> c = parseCommand(raw, what);
        if (!what.empty()) return bad(what);
        // Neither a message nor a command means the line holds nothing to run. It was still
        // counted, so later errors name the right line.
        if (!c) continue;
        if (isControlOnly(c->kind)) return bad(std::string(commandName(c->kind)) + " answers only in --control mode");
        c->line = lineNo;
        out.push_back(std::move(*c));
    }
    return out;
}

// The non-empty error_ is what failed() reports, and finished_ makes each later update return at
// once.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
    error_ = "script line " + std::to_string(c.line) + ": " + what;
    log::error(error_);
    finished_ = true;
}

void ScriptRunner::update(World& world) {
    if (finished_) return;
    runner_.update(world);
    // Start commands until one needs frames to pass.
    while (true) {
        if (std::optional<CommandResult> result = runner_.takeResult()) {
            // next_ moved on when the command was started, so the result belongs to the one before
            // it.
            if (!result->ok) return fail(commands_[next_ - 1], result->error);
            if (result->quit) {
                finished_ = true;
                return;
            }
        }
        if (runner_.running()) return;
        // Checked only once the last command's result has been taken, so a failure there is still
        // reported.
        if (next_ >= commands_.size()) {
            finished_ = true;
            return;
        }
        // The loop then looks for a result straight away, so commands that complete at once all
        // run in the same frame.
        runner_.start(world, commands_[next_++]);
    }
}

}  // namespace eng
