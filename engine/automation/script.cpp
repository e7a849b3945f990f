// Parsing and stepping of automation scripts.
#include "engine/automation/script.h"

#include <cmath>
#include <sstream>

#include "engine/automation/input_limits.h"
#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"
#include "engine/automation/node_locator.h"

namespace eng {
namespace {

// Script numbers: times in seconds, positions and moves in screen pixels.
constexpr NumberRange<float> kWaitRange{0.0f, 1e6f};
constexpr NumberRange<float> kDragSecondsRange{0.0f, 3600.0f};

// Reads the next word as a number in `range`; false for a missing word or a bad number.
bool readFloat(std::istringstream& in, float& out, NumberRange<float> range = kPointerRange) {
    std::string word;
    if (!(in >> word)) return false;
    auto value = parseNumber(word, range);
    if (value) out = *value;
    return value.has_value();
}

}  // namespace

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
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::string word;
        if (!(in >> word)) continue;
        ScriptCommand c{ScriptCommand::Kind::Quit, {}, {}, 0, lineNo};
        if (word == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (!readFloat(in, c.seconds, kWaitRange)) return bad("wait needs SECONDS " + kWaitRange.text());
        } else if (word == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (!(in >> c.target)) return bad("tap needs a NODE");
        } else if (word == "tap-at") {
            c.kind = ScriptCommand::Kind::TapAt;
            if (!readFloat(in, c.point.x) || !readFloat(in, c.point.y))
                return bad("tap-at needs X Y, each " + kPointerRange.text());
        } else if (word == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            if (!(in >> c.target) || !readFloat(in, c.point.x) || !readFloat(in, c.point.y) ||
                !readFloat(in, c.seconds, kDragSecondsRange))
                return bad("drag needs NODE DX DY SECONDS (DX DY " + kPointerRange.text() + ", SECONDS " +
                           kDragSecondsRange.text() + ")");
        } else if (word == "capture" || word == "dump") {
            c.kind = word == "capture" ? ScriptCommand::Kind::Capture : ScriptCommand::Kind::Dump;
            if (!(in >> c.target)) return bad(word + " needs a FILE");
        } else if (word == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return bad("unknown command '" + word + "'");
        }
        std::string extra;
        if (in >> extra) return bad("unexpected '" + extra + "' after " + word);
        out.push_back(std::move(c));
    }
    return out;
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
    error_ = "script line " + std::to_string(c.line) + ": " + what;
    log::error(error_);
    finished_ = true;
}

void ScriptRunner::update(World& world) {
    if (finished_) return;
    Pointer& pointer = world.pointer();
    // A tap or drag in progress feeds one pointer event a frame.
    if (busy_) {
        const ScriptCommand& c = commands_[next_ - 1];
        if (c.kind == ScriptCommand::Kind::Wait) {
            if (world.clock().time() + 1e-6 < waitUntil_) return;
        } else if (c.kind == ScriptCommand::Kind::Drag && phaseFrames_ > 0) {
            int done = dragFrames_ - phaseFrames_ + 1;
            pointer.move(from_ + delta_ * (static_cast<float>(done) / static_cast<float>(dragFrames_)));
            --phaseFrames_;
            return;
        } else {
            pointer.up(from_ + (c.kind == ScriptCommand::Kind::Drag ? delta_ : ScreenPoint{}));
        }
        busy_ = false;
        if (c.kind != ScriptCommand::Kind::Wait) return;  // the release takes this frame
    }
    // Start commands until one needs frames to pass.
    while (!busy_ && !finished_) {
        if (next_ >= commands_.size()) {
            finished_ = true;
            return;
        }
        const ScriptCommand& c = commands_[next_++];
        if (!startCommand(world, c)) return;
    }
}

// Returns false when the command ended the run.
bool ScriptRunner::startCommand(World& world, const ScriptCommand& c) {
    switch (c.kind) {
        case ScriptCommand::Kind::Wait:
            waitUntil_ = world.clock().time() + c.seconds;
            busy_ = true;
            return true;
        case ScriptCommand::Kind::Tap:
        case ScriptCommand::Kind::Drag: {
            Node* node = locateNode(world, c.target);
            if (!node) {
                fail(c, "no active node '" + c.target + "' to " + (c.kind == ScriptCommand::Kind::Tap ? "tap" : "drag"));
                return false;
            }
            from_ = screenPositionOf(world, *node);
            delta_ = c.point;
            dragFrames_ = phaseFrames_ = c.kind == ScriptCommand::Kind::Drag
                                             ? std::max(1, static_cast<int>(std::ceil(c.seconds * 60.0f)))
                                             : 0;
            world.pointer().down(from_);
            busy_ = true;
            return true;
        }
        case ScriptCommand::Kind::TapAt:
            from_ = c.point;
            phaseFrames_ = 0;
            world.pointer().down(from_);
            busy_ = true;
            return true;
        case ScriptCommand::Kind::Capture:
            if (!hooks_.capture || !hooks_.capture(c.target)) fail(c, "could not capture to '" + c.target + "'");
            return !finished_;
        case ScriptCommand::Kind::Dump:
            if (!hooks_.dump || !hooks_.dump(c.target)) fail(c, "could not dump to '" + c.target + "'");
            return !finished_;
        case ScriptCommand::Kind::Quit:
            finished_ = true;
            return false;
    }
    return true;
}

}  // namespace eng
