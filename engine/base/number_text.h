// Numbers that come from outside the game (command line, scripts, recordings, files)
// are checked here before anything converts them: the whole text is one number, it is
// finite, and it lies in the range its user names. So no NaN or infinite time or size
// gets in, and no float is later cast to an integer it does not fit.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/from_chars.h"

namespace eng {

// A closed range [min, max] and how to say it in a message: "from 0 to 3600".
template <typename T>
struct NumberRange {
    T min;
    T max;
    bool holds(T value) const { return value >= min && value <= max; }
    std::string text() const {
        auto show = [](T v) {
            std::string s = std::to_string(v);
            if constexpr (std::floating_point<T>) {
                s.erase(s.find_last_not_of('0') + 1);
                if (s.back() == '.') s.pop_back();
            }
            return s;
        };
        return "from " + show(min) + " to " + show(max);
    }
};

// A finite number in `range`, already read (a JSON value, an SVG attribute).
template <std::floating_point T>
bool finiteIn(T value, NumberRange<T> range) {
    return std::isfinite(value) && range.holds(value);
}

// The whole of `text` as a number of type T within `range`; nothing for anything else
// (empty text, a leading '+', spaces, trailing bytes, NaN, infinity, out of range).
template <typename T>
std::optional<T> parseNumber(std::string_view text, NumberRange<T> range) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = fromChars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::floating_point<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    if (!range.holds(value)) return std::nullopt;
    return value;
}

}  // namespace eng
