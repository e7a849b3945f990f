// Finds the UI font at run time: the rounded Comfortaa Bold where Debian's
// fonts-comfortaa puts it (the game's own face, round like its art), then DejaVu
// Sans Bold (fonts-dejavu-core) in the folders of several distributions, then
// common fallbacks (Android's Roboto, plain DejaVu Sans, Liberation Sans).
#pragma once

#include <optional>
#include <string>

namespace eng {

// The first font file of the search list that can be opened; none when none can.
std::optional<std::string> findFontFile();

}  // namespace eng
