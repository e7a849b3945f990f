// Reads sound recipes: plain text, one clip header then its setting and voice
// lines (the format is described in tools/sfxsynth/README.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxsynth/recipe.h"

namespace eng::sfx {

// What a recipe file holds: every clip read without a fault, and one message
// per faulty line. A clip with a faulty line is left out; the others are kept.
struct Recipe {
    std::vector<Clip> clips;
    std::vector<std::string> errors;  // "file:line: what is wrong"
};

// Parses recipe text; `fileName` only names the file in messages.
Recipe parseRecipe(std::string_view text, const std::string& fileName);
// Reads and parses a recipe file; an unreadable file is one error.
Recipe loadRecipe(const std::string& filePath);

}  // namespace eng::sfx
