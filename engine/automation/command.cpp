// Parsing of automation commands: one table of commands serves scripts and the control mode.
#include "engine/automation/command.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/input_limits.h"

namespace eng {
namespace {

using Kind = ScriptCommand::Kind;

// Reads the words after the command name into `c`; false when they do not fit.
using ArgumentReader = bool (*)(std::istringstream& in, ScriptCommand& c);

// Command numbers: times in seconds, positions and moves in screen pixels.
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
bool readPoint(std::istringstream& in, ScreenPoint& out) { return readFloat(in, out.x) && readFloat(in, out.y); }

// FIELD=VALUE words up to the end of the line; `component=TYPE` goes to `c.component` when allowed.
bool readFilters(std::istringstream& in, ScriptCommand& c, bool componentAllowed) {
    std::string word;
    while (in >> word) {
        size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        std::string field = word.substr(0, eq), value = word.substr(eq + 1);
        if (componentAllowed && field == "component")
            c.component = value;
        else
            c.filters.emplace_back(std::move(field), std::move(value));
    }
    return true;
}

bool readNothing(std::istringstream&, ScriptCommand&) { return true; }
bool readWait(std::istringstream& in, ScriptCommand& c) { return readFloat(in, c.seconds, kWaitRange); }
bool readTarget(std::istringstream& in, ScriptCommand& c) { return static_cast<bool>(in >> c.target); }
bool readTapAt(std::istringstream& in, ScriptCommand& c) { return readPoint(in, c.point); }
bool readDrag(std::istringstream& in, ScriptCommand& c) {
    return (in >> c.target) && readPoint(in, c.delta) && readFloat(in, c.seconds, kDragSecondsRange);
}
bool readDragAt(std::istringstream& in, ScriptCommand& c) {
    return readPoint(in, c.point) && readPoint(in, c.delta) && readFloat(in, c.seconds, kDragSecondsRange);
}

bool readWaitFor(std::istringstream& in, ScriptCommand& c) {
    std::string what;
    if (!readFloat(in, c.seconds, kWaitRange) || !(in >> what) || !(in >> c.target)) return false;
    if (what == "node")
        c.until = ScriptCommand::Until::Node;
    else if (what == "component")
        c.until = ScriptCommand::Until::Component;
    else if (what == "event")
        c.until = ScriptCommand::Until::Event;
    else
        return false;
    return c.until == ScriptCommand::Until::Event ? readFilters(in, c, false) : true;
}

// find [NODE] [component=TYPE] [FIELD=VALUE ...]: the first word names a node unless it has a '='.
bool readFind(std::istringstream& in, ScriptCommand& c) {
    std::streampos start = in.tellg();
    std::string first;
    if (in >> first && first.find('=') == std::string::npos)
        c.target = first;
    else {
        in.clear();
        in.seekg(start);
    }
    return readFilters(in, c, true);
}

struct CommandSpec {
    const char* name;
    Kind kind;
    ArgumentReader read;
    std::string usage;   // what the arguments must be, for the error message
    bool controlOnly;
    bool restOfLine;     // the reader takes every word left
};

// Every command, once: its name, how its arguments are read, what to say when they are wrong.
const std::vector<CommandSpec>& commands() {
    static const std::string pointer = kPointerRange.text(), dragSeconds = kDragSecondsRange.text();
    static const std::vector<CommandSpec> table = {
        {"wait", Kind::Wait, readWait, "wait needs SECONDS " + kWaitRange.text(), false, false},
        {"tap", Kind::Tap, readTarget, "tap needs a NODE", false, false},
        {"tap-at", Kind::TapAt, readTapAt, "tap-at needs X Y, each " + pointer, false, false},
        {"drag", Kind::Drag, readDrag,
         "drag needs NODE DX DY SECONDS (DX DY " + pointer + ", SECONDS " + dragSeconds + ")", false, false},
        {"drag-at", Kind::DragAt, readDragAt,
         "drag-at needs X Y DX DY SECONDS (X Y DX DY " + pointer + ", SECONDS " + dragSeconds + ")", false, false},
        {"wait-for", Kind::WaitFor, readWaitFor,
         "wait-for needs SECONDS " + kWaitRange.text() +
             " and node NODE, component TYPE or event TYPE [FIELD=VALUE ...]",
         false, true},
        {"capture", Kind::Capture, readTarget, "capture needs a FILE", false, false},
        {"dump", Kind::Dump, readTarget, "dump needs a FILE", false, false},
        {"quit", Kind::Quit, readNothing, "", false, false},
        {"find", Kind::Find, readFind, "find takes [NODE] [component=TYPE] [FIELD=VALUE ...]", true, true},
        {"events", Kind::Events, readNothing, "", true, false},
        {"state", Kind::State, readNothing, "", true, false},
    };
    return table;
}

const CommandSpec* specOf(std::string_view name) {
    for (const CommandSpec& spec : commands())
        if (name == spec.name) return &spec;
    return nullptr;
}

const CommandSpec* specOf(Kind kind) {
    for (const CommandSpec& spec : commands())
        if (kind == spec.kind) return &spec;
    return nullptr;
}

}  // namespace

bool isControlOnly(Kind kind) {
    const CommandSpec* spec = specOf(kind);
    return spec && spec->controlOnly;
}

const char* commandName(Kind kind) {
    const CommandSpec* spec = specOf(kind);
    return spec ? spec->name : "?";
}

std::optional<ScriptCommand> parseCommand(std::string_view line, std::string& error) {
    error.clear();
    std::string text(line);
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream in(text);
    std::string word;
    if (!(in >> word)) return std::nullopt;
    const CommandSpec* spec = specOf(word);
    if (!spec) {
        error = "unknown command '" + word + "'";
        return std::nullopt;
    }
    ScriptCommand c{spec->kind, {}, {}, {}, 0, 0};
    if (!spec->read(in, c)) {
        error = spec->usage;
        return std::nullopt;
    }
    std::string extra;
    if (!spec->restOfLine && in >> extra) {
        error = "unexpected '" + extra + "' after " + word;
        return std::nullopt;
    }
    return c;
}

}  // namespace eng
