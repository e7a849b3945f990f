// Reads a voice line: a waveform, then keys with their values in any order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxsynth/recipe.h"

namespace eng::sfx {

// The waveform a line's first word names, if it names one.
std::optional<Waveform> waveformNamed(std::string_view word);
// The voice written on `words` (words[0] is its waveform); throws LineError on a fault.
Voice parseVoice(Waveform waveform, const std::vector<std::string>& words, int line);
// The highest pitch any copy of the voice can reach, with climb, jitter and vibrato.
double highestFrequency(const Voice& voice);

}  // namespace eng::sfx
