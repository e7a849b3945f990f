// Asset file reading over SDL_RWFromFile.
#include "engine/resources/file_io.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <cstdint>

namespace eng {

// Reads an asset file in pieces of up to 4096 bytes until `maxBytes` is reached or a read gives
// nothing; the existence check opens the file the same way and closes it at once.
std::optional<std::string> readFile(const std::string& filePath, size_t maxBytes) {
    SDL_RWops* file = SDL_RWFromFile(filePath.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    Sint64 size = SDL_RWsize(file);
    // SDL_RWsize is negative when the size is unknown, so it only guides the reservation, capped
    // at `maxBytes`.
    if (size > 0) bytes.reserve(std::min(static_cast<size_t>(size), maxBytes));
    char buffer[4096];
    while (bytes.size() < maxBytes) {
        size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        size_t got = SDL_RWread(file, buffer, 1, want);
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    SDL_RWclose(file);
    return bytes;
}

bool fileExists(const std::string& filePath) {
    SDL_RWops* file = SDL_RWFromFile(filePath.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

}  // namespace eng
