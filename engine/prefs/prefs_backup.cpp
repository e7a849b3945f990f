// Backup text format: escaping keys, writing every value, and strict reading that refuses damage.
#include "engine/prefs/prefs_backup.h"

#include <limits>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/base/number_text.h"
#include "engine/prefs/atomic_file.h"

namespace eng {
namespace {

// Turns the value map into text that carries its own check, and back again. Writing is one pass: a
// header, an escaped line for each key in map order, then an end line with the count. Reading
// first parses strictly and stops at the first fault; only then does a second, lenient pass over
// the same text collect the lines that still parse. Both passes split and decode lines with the
// same helpers, so they agree on what a value line is. Nothing is kept between calls.
constexpr std::string_view kHeader = "prefs backup 1";
// A key that itself begins with these letters cannot pass for the end line: key "end 3" with value
// 4 is written "end 3<tab>4", and "3<tab>4" is not a whole number.
constexpr std::string_view kEndPrefix = "end ";
constexpr char kHexDigits[] = "0123456789abcdef";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Taking an unsigned char matters: UTF-8 bytes from 0x80 up would be negative in a signed char and
// count as below 0x20.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The whole text as an integer of type T, or nothing (no sign tricks, spaces or trailing bytes).
template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    return parseNumber(text, NumberRange<T>{std::numeric_limits<T>::min(), std::numeric_limits<T>::max()});
}

PrefsBackupRead damaged(std::string problem) {
    return {PrefsBackupRead::State::Damaged, {}, std::move(problem)};
}

std::string onLine(size_t line, std::string_view what) { return "line " + std::to_string(line) + ": " + std::string(what); }

// The lines that end with a line break; bytes after the last one are a line cut short.
std::vector<std::string_view> wholeLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// One "<escaped key>\t<value>" line, or nothing when it is not exactly that.
std::optional<std::pair<std::string, int>> parseValueLine(std::string_view line) {
    // The first tab is the separator, because a tab inside a key is written as an escape. A second
    // raw tab lands in the value part and spoils the number.
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    auto key = unescapePrefsKey(line.substr(0, tab));
    auto value = parseWhole<int>(line.substr(tab + 1));
    if (!key || !value) return std::nullopt;
    return std::pair{std::move(*key), *value};
}

}  // namespace

std::string escapePrefsKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (isControl(static_cast<unsigned char>(c))) {
                    auto byte = static_cast<unsigned char>(c);
                    out += "\\x";
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::optional<std::string> unescapePrefsKey(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isControl(static_cast<unsigned char>(c))) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // `i` stands on the 'x', so both digits must lie inside the text. For \x1f at the
                // start of a key, i is 1 and the size must be at least 4; the result is 1 * 16 +
                // 15 = 31.
                if (i + 2 >= text.size()) return std::nullopt;
                int high = hexValue(text[i + 1]);
                int low = hexValue(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

std::string formatPrefsBackup(const PrefsValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) {
        text += escapePrefsKey(key);
        text += '\t';
        text += std::to_string(value);
        text += '\n';
    }
    // The count exposes a file that lost whole lines, which would otherwise still look well
    // formed.
    text += kEndPrefix;
    text += std::to_string(values.size());
    text += '\n';
    return text;
}

namespace {

// Every whole, well-formed value line of damaged text: a line cut short and a bad
// line are left out, and a repeated key keeps its first value.
PrefsValues readableValues(std::string_view text) {
    PrefsValues values;
    std::vector<std::string_view> lines = wholeLines(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (auto entry = parseValueLine(lines[i])) values.emplace(std::move(entry->first), entry->second);
    }
    return values;
}

PrefsBackupRead parseStrictly(std::string_view text) {
    if (text.empty() || text.back() != '\n') return damaged("the file is empty or cut short");
    std::vector<std::string_view> lines = wholeLines(text);
    if (lines.front() != kHeader) return damaged("it does not start with \"" + std::string(kHeader) + "\"");
    if (lines.size() < 2) return damaged("the end line is missing");
    std::string_view last = lines.back();
    auto count = last.starts_with(kEndPrefix) ? parseWhole<size_t>(last.substr(kEndPrefix.size())) : std::nullopt;
    if (!count) return damaged(onLine(lines.size(), "the end line is missing or unreadable"));
    // The header and the end line are not values: three lines must say "end 1". At least two lines
    // exist here, so the unsigned subtraction cannot wrap.
    if (*count != lines.size() - 2) return damaged("the end line counts " + std::to_string(*count) + " values");

    PrefsBackupRead read{PrefsBackupRead::State::Good, {}, {}};
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.find('\t') == std::string_view::npos) return damaged(onLine(i + 1, "no tab between key and value"));
        auto entry = parseValueLine(line);
        // parseValueLine does not say which half failed, so the key is decoded again to choose the
        // message.
        if (!entry && !unescapePrefsKey(line.substr(0, line.find('\t'))))
            return damaged(onLine(i + 1, "the key is badly escaped"));
        if (!entry) return damaged(onLine(i + 1, "the value is not a whole number in range"));
        // Compares decoded keys, so "A" and "\x41" (4 * 16 + 1 = 65) count as a repeat.
        if (!read.values.emplace(std::move(entry->first), entry->second).second)
            return damaged(onLine(i + 1, "the key repeats"));
    }
    return read;
}

}  // namespace

PrefsBackupRead parsePrefsBackup(std::string_view text) {
    PrefsBackupRead read = parseStrictly(text);
    // The state stays Damaged even when values are recovered. Text cut to "a<tab>5", a line break
    // and "b<tab>7" after the header keeps a = 5 but drops b, since the 7 might be the start of
    // 70.
    if (read.state == PrefsBackupRead::State::Damaged) read.values = readableValues(text);
    return read;
}

PrefsBackupRead readPrefsBackup(const std::filesystem::path& path) {
    std::error_code error;
    // Only a definite "not there" counts as missing. When the check itself fails, the read is
    // still tried, and a failed open is then reported as damage.
    if (!std::filesystem::exists(path, error) && !error) return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `file`, so it goes on to the parser, which
    // calls it damaged.
    if (file) text << file.rdbuf();
    if (!file || file.bad()) return damaged("cannot read " + path.string());
    return parsePrefsBackup(text.str());
}

Failure writePrefsBackup(const std::filesystem::path& path, const PrefsValues& values) {
    return writeFileAtomically(path, formatPrefsBackup(values));
}

}  // namespace eng
