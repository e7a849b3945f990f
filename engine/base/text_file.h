// Reads a whole file named from outside (a script, a recording) with a clear reason
// when it cannot: a folder, a missing file or one that cannot be read is refused.
#pragma once

#include <optional>
#include <string>

namespace eng {

// The file's bytes, or nothing with `error` set to "FILE: why".
std::optional<std::string> readTextFile(const std::string& path, std::string& error);

}  // namespace eng
