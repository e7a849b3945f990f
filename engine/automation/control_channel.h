// The control mode: commands arrive one a line (command.h), and each gets exactly one JSON
// line back, {"ok":true, ...what it found} or {"ok":false,"error":"..."}; a blank or comment
// line answers {"ok":true}; a failed command leaves the game running. End of input is quit, and
// so is an answer that cannot be written (the client closed its end). Events of the world are kept for `events`
// and `wait-for event` until `events` takes them.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/command_runner.h"

namespace eng {

class World;

// What reading the next input line gave.
struct InputLine {
    enum class What { Line, Nothing, End };  // Nothing: no whole line yet, or the wait was interrupted
    What what = What::Nothing;
    std::string text;
};

class ControlChannel {
public:
    // `read(wait)` gives the next line, waiting for one when `wait` is true.
    using ReadLine = std::function<InputLine(bool wait)>;
    ControlChannel(ReadLine read, std::ostream& out, CommandRunner::Hooks hooks)
        : read_(std::move(read)), out_(out), runner_(std::move(hooks)) {}

    // Call before each World::frame: carries on the command in progress and answers it when it
    // ends, then starts new commands while none runs. With `waitForInput` it waits for the next
    // line, so between commands no frame runs and game time stands still.
    void update(World& world, bool waitForInput);
    // After quit or the end of input.
    bool ended() const { return ended_; }
    void noteEvent(const nlohmann::json& event) { runner_.noteEvent(event); }

private:
    void answerIfDone();
    void answer(const CommandResult& result);

    ReadLine read_;
    std::ostream& out_;
    CommandRunner runner_;
    bool ended_ = false;
};

}  // namespace eng
