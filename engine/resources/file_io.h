// Reads asset files through SDL_RWops, which also reads from an Android app
// package; nothing in the engine opens asset files another way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// The file's bytes, at most `maxBytes` of them; none when it cannot be opened.
std::optional<std::string> readFile(const std::string& filePath, size_t maxBytes = SIZE_MAX);
// True when the file can be opened for reading.
bool fileExists(const std::string& filePath);

}  // namespace eng
