// Log fan-out to spdlog's console and to listeners.
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace eng::log {
namespace {

// One shared record, made on first use, holds the listeners and the console switch. Every log call
// ends in write, which prints through spdlog if the console is on and then calls the listeners in
// the order they were added. Turning the console off leaves the listeners working.
struct State {
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId nextId = 1;
    bool console = true;
    std::shared_ptr<spdlog::logger> logger;
};

State& state() {
    static State s;
    // spdlog refuses a second logger under a name already registered, so creation is tied to the
    // empty pointer.
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("game");
        s.logger->set_pattern("[%l] %v");
    }
    return s;
}

}  // namespace

const char* levelName(Level level) {
    switch (level) {
        case Level::Message: return "message";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "message";
}

void write(Level level, std::string_view text) {
    State& s = state();
    if (s.console) {
        auto spd = level == Level::Error ? spdlog::level::err
                   : level == Level::Warning ? spdlog::level::warn
                                             : spdlog::level::info;
        // The text goes in as an argument, so braces in a message print as they are.
        s.logger->log(spd, "{}", text);
    }
    // Copy: a listener may add or remove listeners.
    auto listeners = s.listeners;
    // A listener removed during this loop still gets the current line; one added now first hears
    // the next.
    for (auto& [id, listener] : listeners) listener(level, text);
}

void message(std::string_view text) { write(Level::Message, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

ListenerId addListener(Listener listener) {
    State& s = state();
    // Ids count up and are not reused, so a stale id cannot remove a newer listener.
    ListenerId id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void removeListener(ListenerId id) {
    auto& l = state().listeners;
    std::erase_if(l, [id](auto& p) { return p.first == id; });
}

void setConsole(bool enabled) { state().console = enabled; }

}  // namespace eng::log
