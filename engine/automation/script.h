// Automation scripts: the commands of command.h, one a line, run one after another; the run
// ends with the script. A command that cannot be carried out (a tap on a node that does not
// exist, a wait-for that times out) stops the run with a clear message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/command.h"
#include "engine/automation/command_runner.h"

namespace eng {

class World;

// Parses a script; on a bad line returns nullopt and sets `error` to "FILE:LINE: what".
// The commands that only answer (find, events, state) are refused.
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string_view fileName,
                                                      std::string& error);

class ScriptRunner {
public:
    using Hooks = CommandRunner::Hooks;
    ScriptRunner(std::vector<ScriptCommand> commands, Hooks hooks)
        : commands_(std::move(commands)), runner_(std::move(hooks)) {}

    // Runs what is due this frame; call before World::frame.
    void update(World& world);
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Every event of the world goes here, for wait-for.
    void noteEvent(const nlohmann::json& event) { runner_.noteEvent(event); }

private:
    void fail(const ScriptCommand& c, const std::string& what);

    std::vector<ScriptCommand> commands_;
    CommandRunner runner_;
    size_t next_ = 0;
    bool finished_ = false;
    std::string error_;
};

}  // namespace eng
