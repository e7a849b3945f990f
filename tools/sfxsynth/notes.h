// Note names ("C5", "F#4", "Bb3") to frequencies, with A4 = 440 Hz.
#pragma once

#include <optional>
#include <string_view>

namespace eng::sfx {

// The note's frequency in Hz; none when `name` is not a note. A letter A-G,
// an optional '#' or 'b', then an octave from 0 to 9 (C4 is middle C).
std::optional<double> noteFrequency(std::string_view name);

}  // namespace eng::sfx
