// Recording of the event stream.
#include "engine/base/event_stream.h"

namespace eng {

void EventStream::record(double time, std::string type, nlohmann::json fields) {
    nlohmann::json event = nlohmann::json::object();
    // Game time rounded to the millisecond keeps streams comparable between runs.
    event["t"] = static_cast<double>(static_cast<long long>(time * 1000.0 + 0.5)) / 1000.0;
    event["type"] = std::move(type);
    for (auto& [key, value] : fields.items()) event[key] = value;
    if (listener_) listener_(event);
    if (keep_) events_.push_back(std::move(event));
}

std::vector<nlohmann::json> EventStream::ofType(std::string_view type) const {
    std::vector<nlohmann::json> out;
    for (auto& e : events_)
        if (e["type"] == type) out.push_back(e);
    return out;
}

}  // namespace eng
