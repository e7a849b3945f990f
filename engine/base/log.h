// The log: three levels (message, warning, error), UTF-8 text throughout.
// Lines go to the console through spdlog and to every listener, which is how
// the test driver and the automation event stream capture them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Message, Warning, Error };

const char* levelName(Level level);  // "message", "warning", "error"

void message(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

using Listener = std::function<void(Level, std::string_view)>;
using ListenerId = int;
ListenerId addListener(Listener listener);
void removeListener(ListenerId id);

// Console output on or off (tests keep it on; benchmarks turn it off).
void setConsole(bool enabled);

// Removes its listener when it goes out of scope.
class ScopedListener {
public:
    explicit ScopedListener(Listener listener) : id_(addListener(std::move(listener))) {}
    ~ScopedListener() { removeListener(id_); }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

private:
    ListenerId id_;
};

}  // namespace eng::log
