// The recorded stream of things that happened: sounds, scene loads, log
// lines, later analytics and ads. Each event is a JSON object with at least
// "t" (game time in seconds) and "type". Tests read it back; the game binary
// writes it as JSON lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class EventStream {
public:
    using Listener = std::function<void(const nlohmann::json&)>;

    // Adds "t" and "type" to `fields` and records it.
    void record(double time, std::string type, nlohmann::json fields = nlohmann::json::object());
    const std::vector<nlohmann::json>& events() const { return events_; }
    std::vector<nlohmann::json> ofType(std::string_view type) const;
    void clear() { events_.clear(); }
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Keeping every event is for tests and automation; a long windowed run turns it off.
    void setKeep(bool keep) { keep_ = keep; }

private:
    std::vector<nlohmann::json> events_;
    Listener listener_;
    bool keep_ = true;
};

}  // namespace eng
