// The control mode's command loop.
#include "engine/automation/control_channel.h"

#include "engine/base/log.h"

namespace eng {

void ControlChannel::update(World& world, bool waitForInput) {
    runner_.update(world);
    answerIfDone();
    while (!ended_ && !runner_.running()) {
        InputLine line = read_(waitForInput);
        if (line.what == InputLine::What::End) {
            ended_ = true;  // the end of input is quit
            return;
        }
        if (line.what == InputLine::What::Nothing) return;
        std::string error;
        std::optional<ScriptCommand> command = parseCommand(line.text, error);
        if (!command) {
            // A blank or comment line has nothing to do; it still gets its one answer.
            answer(error.empty() ? CommandResult{} : CommandResult{false, error, nlohmann::json::object(), false});
            continue;
        }
        runner_.start(world, *command);
        answerIfDone();
    }
}

void ControlChannel::answerIfDone() {
    std::optional<CommandResult> result = runner_.takeResult();
    if (!result) return;
    answer(*result);
    if (result->quit) ended_ = true;
}

void ControlChannel::answer(const CommandResult& result) {
    // "ok" (and "error") first, so a person reading the answers sees the outcome at once.
    nlohmann::ordered_json line;
    line["ok"] = result.ok;
    if (!result.ok) line["error"] = result.error;
    for (const auto& [key, value] : result.fields.items()) line[key] = nlohmann::ordered_json(value);
    // Bytes that are not UTF-8 (a bad command's own text) are replaced, never a reason to stop.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n" << std::flush;
    if (out_) return;
    // Nobody reads the answers any more (the client closed its end): the run ends as at quit.
    log::message("the control client stopped reading the answers; the run ends");
    ended_ = true;
}

}  // namespace eng
