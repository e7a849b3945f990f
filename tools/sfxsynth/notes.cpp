// Note names to frequencies in equal temperament.
#include "tools/sfxsynth/notes.h"

#include <cmath>

namespace eng::sfx {
namespace {

// Semitones of each letter above C.
std::optional<int> letterSemitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<double> noteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    std::optional<int> semitone = letterSemitone(name[0]);
    if (!semitone) return std::nullopt;
    size_t next = 1;
    // An accidental may leave the octave: Cb4 has semitone -1 and comes out as the same frequency
    // as B3.
    if (name[next] == '#') ++*semitone, ++next;
    else if (name[next] == 'b') --*semitone, ++next;
    // Exactly one character must be left for the octave; this also turns away "C#" before its
    // absent octave would be read.
    if (next + 1 != name.size()) return std::nullopt;
    char octave = name[next];
    if (octave < '0' || octave > '9') return std::nullopt;
    // C4 is 12 * 5 + 0 = 60 and A4 is 60 + 9 = 69, which makes the exponent below 0 and the result
    // 440.
    int midi = 12 * (octave - '0' + 1) + *semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace eng::sfx
