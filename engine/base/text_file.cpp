// Whole-file reads that tell a folder or an unreadable file from an empty one.
#include "engine/base/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

std::optional<std::string> readTextFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace eng
