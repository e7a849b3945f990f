// Font search over a fixed list of well-known locations.
#include "engine/render/font_file.h"

#include <array>

#include "engine/resources/file_io.h"

namespace eng {

std::optional<std::string> findFontFile() {
    static constexpr std::array kCandidates{
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",  // Debian, Ubuntu: the game's rounded face
        "/usr/share/fonts/TTF/Comfortaa-Bold.ttf",                 // Arch
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",  // Debian, Ubuntu
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",           // Fedora
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",              // Arch
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/system/fonts/Roboto-Bold.ttf",  // Android
        "/system/fonts/Roboto-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    };
    for (const char* path : kCandidates)
        if (fileExists(path)) return std::string(path);
    return std::nullopt;
}

}  // namespace eng
