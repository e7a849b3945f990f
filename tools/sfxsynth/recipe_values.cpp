// Checked reading of recipe values; every message names the key and the word.
#include "tools/sfxsynth/recipe_values.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "tools/sfxsynth/notes.h"

namespace eng::sfx {
namespace {

// Turns single words of a recipe line into numbers, pitches, note steps and glides, throwing a
// LineError as soon as a value breaks its rule. The range readers share one path: number() parses
// the word, then checked() tests the result against a condition the caller has already worked out.
// pitchSteps() splits a word and hands each note to pitch(), while ramp() takes its reader as a
// parameter, so both ends of a glide obey the same limits as a steady value.
double checked(double value, bool ok, const std::string& word, std::string_view key, const char* range) {
    if (!ok) throw LineError{"'" + std::string(key) + "' must be " + range + ", not " + word};
    return value;
}

}  // namespace

double number(const std::string& word, std::string_view key) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [stop, fault] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character it cannot use, so "0.5s" reads as 0.5 and only the
    // `stop` test refuses it. It also accepts "inf" and "nan", hence the finite test.
    if (fault != std::errc{} || stop != end || !std::isfinite(value))
        throw LineError{"'" + word + "' is not a number (for '" + std::string(key) + "')"};
    return value;
}

double positive(const std::string& word, std::string_view key) {
    double value = number(word, key);
    return checked(value, value > 0, word, key, "above 0");
}

double nonNegative(const std::string& word, std::string_view key) {
    double value = number(word, key);
    return checked(value, value >= 0, word, key, "0 or more");
}

double fraction(const std::string& word, std::string_view key) {
    double value = number(word, key);
    return checked(value, value >= 0 && value <= 1, word, key, "from 0 to 1");
}

double belowOne(const std::string& word, std::string_view key) {
    double value = number(word, key);
    return checked(value, value >= 0 && value < 1, word, key, "from 0 to below 1");
}

double strictFraction(const std::string& word, std::string_view key) {
    double value = number(word, key);
    return checked(value, value > 0 && value < 1, word, key, "between 0 and 1");
}

unsigned long wholeNumber(const std::string& word, std::string_view key, unsigned long max) {
    unsigned long value = 0;
    const char* end = word.data() + word.size();
    auto [stop, fault] = std::from_chars(word.data(), end, value);
    // Reading into an unsigned type takes no minus sign, so "-1" fails here instead of wrapping to
    // a huge number.
    if (fault != std::errc{} || stop != end || value > max)
        throw LineError{"'" + std::string(key) + "' needs a whole number up to " + std::to_string(max) + ", not " +
                        word};
    return value;
}

double pitch(const std::string& word, std::string_view key) {
    if (std::optional<double> note = noteFrequency(word)) return *note;
    // A leading minus is let through so that "-5" is told it must be above 0, not that it is no
    // note.
    bool numeric = !word.empty() && (word[0] == '-' || std::isdigit(static_cast<unsigned char>(word[0])));
    if (numeric) return positive(word, key);
    throw LineError{"'" + word + "' is neither a note (like C5, F#4, Bb3) nor a frequency (for '" +
                    std::string(key) + "')"};
}

namespace {

// The parts of `word` between the separators; an empty part is refused.
std::vector<std::string> parts(const std::string& word, char separator, const std::string& whole) {
    std::vector<std::string> out;
    size_t begin = 0;
    // `<=` gives a trailing separator its empty last part: "C5," has size 3 and `begin` reaches 3,
    // so the word is refused. Without a further separator `end` is the size, and `begin` moves
    // past it to end the loop.
    while (begin <= word.size()) {
        size_t end = std::min(word.find(separator, begin), word.size());
        out.push_back(word.substr(begin, end - begin));
        if (out.back().empty()) throw LineError{"'" + whole + "' has an empty note (write notes as C5,-,E5+G5)"};
        begin = end + 1;
    }
    return out;
}

}  // namespace

std::vector<std::vector<double>> pitchSteps(const std::string& word, std::string_view key) {
    std::vector<std::vector<double>> steps;
    for (const std::string& step : parts(word, ',', word)) {
        std::vector<double>& pitches = steps.emplace_back();
        // A rest keeps its empty entry, so it still takes up a step.
        if (step == "-") continue;
        for (const std::string& note : parts(step, '+', word)) pitches.push_back(pitch(note, key));
    }
    return steps;
}

Ramp ramp(const std::string& word, std::string_view key, ValueReader read) {
    // Splits at the first arrow: "1->2->3" leaves "2->3" as the second end, which number()
    // refuses.
    size_t arrow = word.find("->");
    if (arrow == std::string::npos) {
        double value = read(word, key);
        return {value, value};
    }
    std::string from = word.substr(0, arrow);
    std::string to = word.substr(arrow + 2);
    if (from.empty() || to.empty()) throw LineError{"'" + word + "' needs a value on both sides of '->'"};
    return {read(from, key), read(to, key)};
}

}  // namespace eng::sfx
