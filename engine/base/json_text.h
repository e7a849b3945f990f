// JSON as text for files and streams. Bytes that are not UTF-8 (a node name from a
// script, a log line quoting a file) become U+FFFD instead of throwing, so writing
// JSON never aborts the game.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace eng {

// `indent` as in nlohmann::json::dump: -1 for one line.
inline std::string jsonText(const nlohmann::json& value, int indent = -1) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
