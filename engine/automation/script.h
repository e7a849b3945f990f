// Automation scripts: one command a line, '#' starts a comment.
//   wait SECONDS              let game time pass
//   tap NODE                  press and release at a node (path from the scene top, or name)
//   tap-at X Y                press and release at screen pixels (y up, (0, 0) bottom-left)
//   drag NODE DX DY SECONDS   press on a node, move by (DX, DY) pixels over SECONDS, release
//   capture FILE.png          write the current frame as a PNG
//   dump FILE.json            write the scene tree as JSON
//   quit                      end the run
// The runner is stepped once per frame, before the world's frame, and feeds
// input through the real pointer. A command that cannot be carried out (a
// tap on a node that does not exist) stops the run with a clear message.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace eng {

class World;

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapAt, Drag, Capture, Dump, Quit };
    Kind kind;
    std::string target;  // node, or file for capture and dump
    ScreenPoint point;   // tap-at position, or drag movement
    float seconds = 0;
    int line = 0;
};

// Parses a script; on a bad line returns nullopt and sets `error` to "FILE:LINE: what".
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string_view fileName,
                                                      std::string& error);

class ScriptRunner {
public:
    struct Hooks {
        std::function<bool(const std::string& file)> capture;  // false when writing failed
        std::function<bool(const std::string& file)> dump;
    };
    ScriptRunner(std::vector<ScriptCommand> commands, Hooks hooks) : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

    // Runs what is due this frame; call before World::frame.
    void update(World& world);
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    bool startCommand(World& world, const ScriptCommand& c);
    void fail(const ScriptCommand& c, const std::string& what);

    std::vector<ScriptCommand> commands_;
    Hooks hooks_;
    size_t next_ = 0;
    bool finished_ = false;
    std::string error_;
    // The command in progress.
    double waitUntil_ = -1;
    int phaseFrames_ = 0;   // frames left in a tap or drag
    int dragFrames_ = 0;
    ScreenPoint from_{}, delta_{};
    bool busy_ = false;
};

}  // namespace eng
