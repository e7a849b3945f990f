// Voice lines: the keys, how many values each takes, and the combinations that make no sense.
#include "tools/sfxsynth/voice_line.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/sfxsynth/recipe_values.h"

namespace eng::sfx {
namespace {

using Words = std::vector<std::string>;

// Builds a Voice from the words of one line, and works out how high a voice's pitch can go.
// parseVoice() walks the line key by key: a table says how many values follow, valuesOf() cuts
// them out, and applyKey() converts them and stores them over the Voice's defaults.
// checkCombination() runs after the last key, because keys come in any order and a clash shows
// only once all are known. A fault leaves as a LineError, so no half-filled voice is returned.
struct KeyRule {
    std::string_view key;
    size_t values;
};
// Each key here also needs a branch in applyKey(), which indexes its values relying on this count,
// and a place in kVoiceKeyList. Without the branch a key would be accepted and have no effect.
constexpr KeyRule kVoiceKeys[] = {
    {"at", 1},   {"for", 1}, {"freq", 1}, {"notes", 1}, {"repeat", 1}, {"every", 1}, {"climb", 1}, {"jitter", 3},
    {"duty", 1}, {"vib", 2}, {"adsr", 4}, {"vol", 1},   {"lp", 1},     {"hp", 1},    {"poles", 1}, {"echo", 2},
};
constexpr std::string_view kVoiceKeyList =
    "at, for, freq, notes, repeat, every, climb, jitter, duty, vib, adsr, vol, lp, hp, poles, echo";

const KeyRule* voiceKeyRule(std::string_view key) {
    for (const KeyRule& rule : kVoiceKeys)
        if (rule.key == key) return &rule;
    return nullptr;
}

std::string valuesNeeded(const KeyRule& rule) {
    return "'" + std::string(rule.key) + "' needs " + std::to_string(rule.values) +
           (rule.values == 1 ? " value" : " values");
}

// The values after key `i`; a key word among them means some are missing.
Words valuesOf(const Words& words, size_t i, const KeyRule& rule) {
    // The last value sits at i + rule.values, which must be a valid index. With "adsr" at 1 in a
    // line of 6 words the values are 2 to 5; with it at 2, index 6 is past the end.
    if (i + rule.values >= words.size()) throw LineError{valuesNeeded(rule)};
    Words values(words.begin() + long(i) + 1, words.begin() + long(i + 1 + rule.values));
    for (const std::string& value : values)
        if (voiceKeyRule(value)) throw LineError{valuesNeeded(rule) + " before '" + value + "'"};
    return values;
}

// Braces evaluate left to right, so the first bad value is the one reported. Sustain is a gain and
// stays within 0 to 1; the other three are times.
Envelope envelopeFrom(const Words& v, std::string_view key) {
    return {nonNegative(v[0], key), nonNegative(v[1], key), fraction(v[2], key), nonNegative(v[3], key)};
}

// The reader chosen for a key sets its limits. An echo's gain must stay below 1 so that its
// repeats die away. A 0 for `repeat` or `poles` is raised to 1, and their maximums keep the cast
// to int in range.
void applyKey(Voice& voice, const std::string& key, const Words& v) {
    if (key == "at") voice.start = nonNegative(v[0], key);
    else if (key == "for") voice.duration = positive(v[0], key);
    else if (key == "freq") voice.frequency = ramp(v[0], key, pitch);
    else if (key == "notes") voice.notes = pitchSteps(v[0], key);
    else if (key == "repeat") voice.repeat = std::max(1, int(wholeNumber(v[0], key, 1000)));
    else if (key == "every") voice.every = positive(v[0], key);
    else if (key == "climb") voice.climb = number(v[0], key);
    else if (key == "jitter") voice.jitter = {nonNegative(v[0], key), nonNegative(v[1], key), fraction(v[2], key)};
    else if (key == "duty") voice.duty = strictFraction(v[0], key);
    else if (key == "vib") voice.vibrato = {nonNegative(v[0], key), ramp(v[1], key, nonNegative)};
    else if (key == "adsr") voice.envelope = envelopeFrom(v, key);
    else if (key == "vol") voice.volume = fraction(v[0], key);
    else if (key == "lp") voice.lowPass = ramp(v[0], key, positive);
    else if (key == "hp") voice.highPass = ramp(v[0], key, positive);
    else if (key == "poles") voice.poles = std::max(1, int(wholeNumber(v[0], key, 4)));
    else if (key == "echo") voice.echo = Echo{positive(v[0], key), belowOne(v[1], key)};
}

// Looks at the keys written, not the voice's fields, because defaults hide what was left out:
// `frequency` is 440 and `repeat` is 1 even when neither key was given.
void checkCombination(const Voice& voice, const std::set<std::string>& given) {
    bool pitched = given.contains("freq") || given.contains("notes");
    if (!given.contains("for")) throw LineError{"a voice needs 'for' (its duration in seconds)"};
    if (voice.waveform == Waveform::Noise && pitched)
        throw LineError{"noise has no pitch: leave out 'freq' and 'notes'"};
    if (voice.waveform != Waveform::Noise && !pitched) throw LineError{"a pitched voice needs 'freq' or 'notes'"};
    if (given.contains("freq") && given.contains("notes")) throw LineError{"give 'freq' or 'notes', not both"};
    if (given.contains("notes") && given.contains("repeat")) throw LineError{"give 'notes' or 'repeat', not both"};
    if (given.contains("duty") && voice.waveform != Waveform::Square)
        throw LineError{"'duty' is for square voices only"};
}

}  // namespace

std::optional<Waveform> waveformNamed(std::string_view word) {
    if (word == "sine") return Waveform::Sine;
    if (word == "triangle") return Waveform::Triangle;
    if (word == "square") return Waveform::Square;
    if (word == "saw") return Waveform::Saw;
    if (word == "noise") return Waveform::Noise;
    return std::nullopt;
}

Voice parseVoice(Waveform waveform, const Words& words, int line) {
    Voice voice;
    voice.line = line;
    voice.waveform = waveform;
    std::set<std::string> given;
    // Starts past the waveform and jumps over each key's values: in "sine at 0 for 0.2" the keys
    // are at 1 and 3, and `i` ends at 5.
    for (size_t i = 1; i < words.size();) {
        const std::string& key = words[i];
        const KeyRule* rule = voiceKeyRule(key);
        if (!rule) throw LineError{"unknown key '" + key + "' (keys: " + std::string(kVoiceKeyList) + ")"};
        if (!given.insert(key).second) throw LineError{"'" + key + "' is given twice"};
        applyKey(voice, key, valuesOf(words, i, *rule));
        i += 1 + rule->values;
    }
    checkCombination(voice, given);
    return voice;
}

double highestFrequency(const Voice& voice) {
    double highest = std::max(voice.frequency.from, voice.frequency.to);
    for (const std::vector<double>& step : voice.notes)
        for (double note : step) highest = std::max(highest, note);
    // With notes, each step counts as a copy, rests included.
    int copies = voice.notes.empty() ? voice.repeat : int(voice.notes.size());
    // The last copy is the highest when climbing: 4 copies at 2 semitones reach 6. With a negative
    // climb the first copy is highest, so nothing is added.
    double climb = std::max(0.0, voice.climb * (copies - 1));
    double wobble = voice.vibrato.rate > 0 ? std::max(voice.vibrato.depth.from, voice.vibrato.depth.to) : 0;
    // Assumes climb, jitter and vibrato all peak together. Twelve semitones double the pitch, so
    // 440 Hz with 6 of climb, 1 of jitter and 5 of vibrato gives 880.
    return highest * std::pow(2.0, (climb + voice.jitter.semitones + wobble) / 12);
}

}  // namespace eng::sfx
