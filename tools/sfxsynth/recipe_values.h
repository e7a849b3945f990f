// Reading the values on a recipe line: numbers, pitches and glides, each checked.
// A bad value throws a LineError, which the parser reports with its file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxsynth/recipe.h"

namespace eng::sfx {

// A fault in the recipe line being read.
struct LineError {
    std::string text;
};

// Each reader takes the word and the key it belongs to (named in the message).
double number(const std::string& word, std::string_view key);          // any finite number
double positive(const std::string& word, std::string_view key);        // above 0
double nonNegative(const std::string& word, std::string_view key);     // 0 or more
double fraction(const std::string& word, std::string_view key);        // 0 to 1
double belowOne(const std::string& word, std::string_view key);        // 0 up to, not including, 1
double strictFraction(const std::string& word, std::string_view key);  // between 0 and 1, neither included
// A whole number from 0 to `max`.
unsigned long wholeNumber(const std::string& word, std::string_view key, unsigned long max);
// A note name ("C5") or a frequency in Hz.
double pitch(const std::string& word, std::string_view key);
// "C5,-,E5+G5": steps separated by commas; a step is a note, a chord (notes joined by '+')
// or '-' (a rest: no pitch).
std::vector<std::vector<double>> pitchSteps(const std::string& word, std::string_view key);

using ValueReader = double (*)(const std::string& word, std::string_view key);
// "A" (a steady value) or "A->B" (a glide), each end read by `read`.
Ramp ramp(const std::string& word, std::string_view key, ValueReader read);

}  // namespace eng::sfx
