// Replaces a file so that a crash at any moment leaves either the old or the new contents.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/prefs/prefs_types.h"

namespace eng {

// Writes `bytes` to `path`.tmp, flushes it to disk, renames it over `path` and
// flushes the folder. On failure the old file is untouched and the temporary removed.
Failure writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace eng
