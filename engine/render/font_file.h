// Finds the UI font at run time: DejaVu Sans Bold where Debian's fonts-dejavu-core
// puts it, then the same font in other distributions' folders, then common
// fallbacks (Android's Roboto, plain DejaVu Sans, Liberation Sans).
#pragma once

#include <optional>
#include <string>

namespace eng {

// The first font file of the search list that can be opened; none when none can.
std::optional<std::string> findFontFile();

}  // namespace eng
