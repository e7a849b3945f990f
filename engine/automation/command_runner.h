// Runs automation commands one at a time through the real pointer, over as many frames as
// each needs, and gives back each command's answer: ok, or an error, and what it found.
// Call update() once per frame before World::frame. A tap presses before one frame and
// releases before the next; it ends once the frame with the release has run.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/command.h"

namespace eng {

class World;

struct CommandResult {
    bool ok = true;
    std::string error;                                   // what went wrong, when not ok
    nlohmann::json fields = nlohmann::json::object();    // what the command found
    bool quit = false;
};

class CommandRunner {
public:
    struct Hooks {
        // Each writes `file` and gives "" when it was written, else why not.
        std::function<std::string(const std::string& file)> capture;
        std::function<std::string(const std::string& file)> dump;
        std::function<nlohmann::json()> state;  // an object added to `state`'s answer
    };
    // Events kept for `events` and `wait-for event` when nobody asks; older ones are dropped.
    static constexpr size_t kUnreadEventLimit = 10000;

    explicit CommandRunner(Hooks hooks) : hooks_(std::move(hooks)) {}

    // Starts `c`; a command that needs no frames has its answer ready at once.
    void start(World& world, const ScriptCommand& c);
    // Carries on the command in progress; call before each World::frame.
    void update(World& world);
    bool running() const { return phase_ != Phase::Idle; }
    // The answer of the command that ended, once.
    std::optional<CommandResult> takeResult();
    // Every event of the world comes here.
    void noteEvent(const nlohmann::json& event);

private:
    enum class Phase { Idle, Waiting, WaitingFor, Moving, Releasing };

    void startPress(World& world, ScreenPoint at, ScreenPoint delta, float seconds);
    void finish(CommandResult result);
    void fail(std::string error);
    // Writes the command's file through `write`, a hook: its error, if any, is the answer.
    void finishWriting(const std::function<std::string(const std::string&)>& write, const char* what);
    // The answer when the wait-for condition holds now.
    std::optional<nlohmann::json> waitForHolds(World& world) const;
    nlohmann::json takeEvents();
    nlohmann::json state(World& world) const;

    Hooks hooks_;
    ScriptCommand command_{ScriptCommand::Kind::Quit, {}, {}, {}, 0, 0};
    Phase phase_ = Phase::Idle;
    std::optional<CommandResult> result_;
    double until_ = 0;  // the end of a wait or a wait-for
    double startedAt_ = 0;
    int moveFrames_ = 0, movesLeft_ = 0;
    ScreenPoint from_{}, delta_{};
    std::deque<nlohmann::json> unread_;
    size_t dropped_ = 0;
};

}  // namespace eng
