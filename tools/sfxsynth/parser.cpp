// Recipe parsing: one line at a time, each fault reported with its file and line.
#include "tools/sfxsynth/parser.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "tools/sfxsynth/recipe_values.h"
#include "tools/sfxsynth/voice_line.h"

namespace eng::sfx {
namespace {

using Words = std::vector<std::string>;

// The line's words up to a comment (a word starting with '#', so F#4 is a note);
// "a -> b" and "a->b" both become one word.
Words splitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    Words words;
    std::string word;
    while (stream >> word && !word.starts_with("#")) {
        // In "a -> b" the arrow first joins "a" to make "a->", whose ending then pulls in "b",
        // giving "a->b". An arrow that opens the line has nothing to join and stays a word.
        bool joinsArrow = !words.empty() && (word.starts_with("->") || words.back().ends_with("->"));
        if (joinsArrow) words.back() += word;
        else words.push_back(word);
    }
    return words;
}

bool validClipName(std::string_view name) {
    bool emptyFolder = name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != name.npos;
    if (emptyFolder) return false;
    // Dots and spaces are refused too, so a name cannot hold ".." when main joins it to the output
    // folder. The cast matters because isalnum is undefined for a negative char.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '/') return false;
    return true;
}

// Streams print up to six significant digits without trailing zeros, so 11025.0 reads 11025 where
// std::to_string would give 11025.000000.
std::string shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

int readRate(const std::string& word) {
    unsigned long rate = wholeNumber(word, "rate", 1000000);
    if (rate != 22050 && rate != 44100) throw LineError{"'rate' must be 22050 or 44100, not " + word};
    return int(rate);
}

// Reads lines into clips; a clip with any fault is left out when it ends.
class Parser {
public:
    explicit Parser(std::string fileName) : fileName_(std::move(fileName)) {}

    // Each line has its own try, so a fault ends only that line and later lines are still checked;
    // one pass can report several faults.
    void readLine(std::string_view text, int line) {
        Words words = splitWords(text);
        if (words.empty()) return;
        try {
            readWords(words, line);
        } catch (const LineError& fault) {
            fail(line, fault.text);
        }
    }

    // Closes the last clip, which has no following header to do so. It moves the recipe out, so
    // call it once, after the last line.
    Recipe finish() {
        endClip();
        return std::move(recipe_);
    }

private:
    void readWords(const Words& words, int line) {
        if (words[0].starts_with("[")) return beginClip(words, line);
        if (!clip_) throw LineError{"'" + words[0] + "' comes before the first clip header (like [AudioAsstes/Ding])"};
        if (std::optional<Waveform> waveform = waveformNamed(words[0]))
            return clip_->voices.push_back(parseVoice(*waveform, words, line));
        readSetting(words);
    }

    void beginClip(const Words& words, int line) {
        // The previous clip must be settled first, while clipBroken_ still speaks for it.
        endClip();
        // The clip is opened before its header is checked: if the header is faulty, the lines
        // below it still belong to this broken clip and are not reported as coming before the
        // first header.
        clip_ = Clip{};
        clip_->line = line;
        clipBroken_ = false;
        std::string header = words[0];
        // A space inside the brackets split the header into words; joining them again lets the
        // name check refuse the space and show the full name.
        for (size_t i = 1; i < words.size(); ++i) header += " " + words[i];
        if (header.size() < 2 || header.back() != ']') throw LineError{"a clip header is [Folder/Name], not " + header};
        clip_->name = header.substr(1, header.size() - 2);
        if (!validClipName(clip_->name))
            throw LineError{"clip name '" + clip_->name +
                            "' may hold only letters, digits, '_', '-' and '/' between folders"};
        // A name stays taken even when its clip is dropped for a fault, so a second definition is
        // still an error.
        if (!names_.insert(clip_->name).second) throw LineError{"clip '" + clip_->name + "' is defined twice"};
    }

    void readSetting(const Words& words) {
        const std::string& key = words[0];
        bool isSetting = key == "rate" || key == "seed" || key == "length" || key == "loop";
        if (!isSetting)
            throw LineError{"unknown line '" + key +
                            "': expected a setting (rate, seed, length, loop) or a voice (sine, triangle, square, "
                            "saw, noise)"};
        if (!settings_.insert(key).second) throw LineError{"'" + key + "' is given twice in this clip"};
        size_t values = key == "loop" ? 0 : 1;
        if (words.size() != values + 1)
            throw LineError{"'" + key + "' takes " + std::to_string(values) + (values == 1 ? " value" : " values")};
        if (key == "rate") clip_->rate = readRate(words[1]);
        else if (key == "seed") clip_->seed = unsigned(wholeNumber(words[1], key, 4294967295ul));
        else if (key == "length") clip_->length = positive(words[1], key);
        else clip_->loop = true;
    }

    // Faults only visible once the whole clip has been read.
    void checkClip() {
        if (clip_->voices.empty()) fail(clip_->line, "clip '" + clip_->name + "' has no voices");
        if (clip_->loop && !clip_->length) fail(clip_->line, "'loop' needs a 'length' (the loop's duration)");
        double nyquist = clip_->rate / 2.0;
        for (const Voice& voice : clip_->voices) {
            double highest = highestFrequency(voice);
            // The limit itself is refused: at rate 22050 a voice that reaches exactly 11025 Hz
            // fails.
            if (voice.waveform == Waveform::Noise || highest < nyquist) continue;
            fail(voice.line, "frequency " + shown(highest) + " Hz is too high for rate " + std::to_string(clip_->rate) +
                                 " (keep it below " + shown(nyquist) + ")");
        }
    }

    void endClip() {
        if (!clip_) return;
        // A clip already at fault skips the whole-clip checks; otherwise a lone faulty voice line
        // would also bring a "no voices" message. The flag is tested again below because checkClip
        // can set it.
        if (!clipBroken_) checkClip();
        if (!clipBroken_) recipe_.clips.push_back(std::move(*clip_));
        clip_.reset();
        settings_.clear();
    }

    void fail(int line, const std::string& text) {
        recipe_.errors.push_back(fileName_ + ":" + std::to_string(line) + ": " + text);
        clipBroken_ = true;
    }

    std::string fileName_;
    Recipe recipe_;
    std::optional<Clip> clip_;
    bool clipBroken_ = false;
    std::set<std::string> settings_;  // the clip's settings so far
    std::set<std::string> names_;     // every clip name so far
};

}  // namespace

Recipe parseRecipe(std::string_view text, const std::string& fileName) {
    Parser parser(fileName);
    int line = 0;
    size_t begin = 0;
    // Text that ends in a newline gives one last empty line, which readLine ignores. For two
    // one-letter lines, size 3, begin goes 0, 2, 4 and the loop ends.
    while (begin <= text.size()) {
        size_t end = std::min(text.find('\n', begin), text.size());
        parser.readLine(text.substr(begin, end - begin), ++line);
        begin = end + 1;
    }
    return parser.finish();
}

Recipe loadRecipe(const std::string& filePath) {
    // Binary mode can leave a carriage return at the end of a line; splitWords drops it as
    // whitespace.
    std::ifstream file(filePath, std::ios::binary);
    if (!file) return {{}, {filePath + ": cannot be read"}};
    std::ostringstream text;
    text << file.rdbuf();
    return parseRecipe(text.str(), filePath);
}

}  // namespace eng::sfx
