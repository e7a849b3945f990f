// Types shared by the parts of the preference store: the value map and a failure note.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace eng {

// Every stored value by key, sorted so the backup file comes out the same each time;
// std::less<> lets look-ups take a std::string_view.
using PrefsValues = std::map<std::string, int, std::less<>>;

// What went wrong, or nothing when the step succeeded.
using Failure = std::optional<std::string>;

}  // namespace eng
