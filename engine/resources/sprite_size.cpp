// Reads native sizes from SVG root attributes and PNG headers.
#include "engine/resources/sprite_size.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/from_chars.h"

namespace eng {
namespace {

// The lower bound drops sides that are positive yet useless as a size, such as 0.0001, which the
// plain "above 0" checks below let through.
constexpr NumberRange<float> kSvgSideRange{1e-3f, kMaxSvgSide};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // The result views the caller's text, as do the results of rootTag and attribute; that text
    // must outlive them.
    return s;
}

// The attribute text of the root element, between "<svg" and its closing '>'.
std::optional<std::string_view> rootTag(std::string_view text) {
    for (size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        size_t after = at + 4;
        // Skips longer element names that merely begin the same way, such as "<svgFoo".
        if (after < text.size() && !isSpace(text[after]) && text[after] != '>' && text[after] != '/') continue;
        // Holds the quote character while inside a quoted value, so a '>' in an attribute's text
        // does not end the tag, and a ' inside "..." does not close it.
        char quote = 0;
        for (size_t i = after; i < text.size(); ++i) {
            char c = text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return text.substr(after, i - after);
            }
        }
        // The tag was never closed; later matches are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

// The value of attribute `name` in a tag's attribute text.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // Walks the name="value" pairs in turn instead of searching for the name, so "width" matches
    // neither "stroke-width" nor text inside another attribute's value.
    size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (isSpace(tag[i]) || tag[i] == '/')) ++i;
        size_t nameStart = i;
        while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=') ++i;
        std::string_view found = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && isSpace(tag[i])) ++i;
        // A name without a value is passed over; `i` already stands at the next name or the end.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && isSpace(tag[i])) ++i;
        // An unquoted value ends the whole search, since its end can't be told reliably.
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        char quote = tag[i++];
        size_t valueStart = i;
        while (i < tag.size() && tag[i] != quote) ++i;
        if (found == name) return tag.substr(valueStart, i - valueStart);
        // Steps over the closing quote to reach the next pair.
        ++i;
    }
    return std::nullopt;
}

// Reads one finite number from the front of `s`, consuming it (no NaN or infinity).
std::optional<float> takeNumber(std::string_view& s) {
    float value = 0;
    auto [end, ec] = fromChars(s.data(), s.data() + s.size(), value);
    // On failure `s` is left as it was. On success the rest stays for the caller to judge: "12px"
    // gives 12 and leaves "px".
    if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return value;
}

// A size that later becomes raster pixels: positive, finite and no larger than kMaxSvgSide.
std::optional<Vec2> usableSize(Vec2 size) {
    // Checked on the final size, after any viewBox scaling, because an extreme ratio can push a
    // computed side out of range even when the given side is fine.
    if (!finiteIn(size.x, kSvgSideRange) || !finiteIn(size.y, kSvgSideRange)) return std::nullopt;
    return size;
}

// A positive length given as a plain number or in px.
std::optional<float> pixelLength(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view s = trim(*text);
    auto value = takeNumber(s);
    if (!value || *value <= 0) return std::nullopt;
    s = trim(s);
    // "120", "120px" and "120 px" all give 120. Other units such as "100%" or "10em" give none,
    // which sends svgNativeSize on to the viewBox.
    if (!s.empty() && s != "px") return std::nullopt;
    return value;
}

// The width and height of a viewBox "min-x min-y width height".
std::optional<Vec2> viewBoxSize(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view s = *text;
    std::array<float, 4> numbers{};
    for (float& n : numbers) {
        while (!s.empty() && (isSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
        auto value = takeNumber(s);
        if (!value) return std::nullopt;
        n = *value;
    }
    // Both sides must be positive because svgNativeSize divides by them.
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

uint32_t bigEndian32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise sign-extend
    // and overwrite the higher bits. Bytes 00 00 01 2C give 300. The caller ensures that four
    // bytes exist from `at`.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<Vec2> svgNativeSize(std::string_view svgText) {
    auto tag = rootTag(svgText);
    if (!tag) return std::nullopt;
    auto width = pixelLength(attribute(*tag, "width"));
    auto height = pixelLength(attribute(*tag, "height"));
    // With both sides given the viewBox is not consulted, even if its shape differs.
    if (width && height) return usableSize({*width, *height});
    auto box = viewBoxSize(attribute(*tag, "viewBox"));
    if (!box) return std::nullopt;
    // One given side scales the viewBox, keeping its shape.
    if (width) return usableSize({*width, *width * box->y / box->x});
    // For viewBox "0 0 200 100" and height 50, the width becomes 50 * 200 / 100 = 100.
    if (height) return usableSize({*height * box->x / box->y, *height});
    return usableSize(*box);
}

SliceReading svgSlice(std::string_view svgText, Vec2 nativeSize) {
    auto tag = rootTag(svgText);
    auto text = tag ? attribute(*tag, "data-slice") : std::nullopt;
    // No attribute means neither slice nor error, so the caller can tell an ordinary sprite from a
    // refused one.
    if (!text) return {};
    auto refused = [&text](const char* why) {
        return SliceReading{std::nullopt, "data-slice \"" + std::string(*text) + "\" " + why};
    };
    std::string_view s = *text;
    std::vector<float> numbers;
    // The limit lets a fifth number in so that the count check below can refuse it, and stops
    // there. Separators are whitespace only: in "4,4" the comma fails to parse as a number and the
    // text is refused.
    for (s = trim(s); !s.empty() && numbers.size() <= 4; s = trim(s)) {
        auto value = takeNumber(s);
        if (!value || *value < 0) return refused("is not 1 or 4 numbers of 0 or more");
        numbers.push_back(*value);
    }
    if (numbers.size() != 1 && numbers.size() != 4) return refused("is not 1 or 4 numbers of 0 or more");
    if (numbers.size() == 1) numbers.assign(4, numbers[0]);
    // Turns CSS order into the struct's left, bottom, right, top: "1 2 3 4" becomes left 4, bottom
    // 3, right 2, top 1.
    SpriteSlice slice{numbers[3], numbers[2], numbers[1], numbers[0]};
    // Borders may meet exactly: at width 100, 50 + 50 passes and 60 + 50 is refused.
    if (slice.left + slice.right > nativeSize.x || slice.top + slice.bottom > nativeSize.y)
        return refused("does not fit inside the sprite's size");
    return {slice, ""};
}

DensityReading svgDensity(std::string_view svgText) {
    auto tag = rootTag(svgText);
    auto text = tag ? attribute(*tag, "data-density") : std::nullopt;
    if (!text) return {};
    std::string_view s = trim(*text);
    auto value = takeNumber(s);
    // Anything after the number refuses it, so "0.5x" and "50%" are errors.
    if (!value || !trim(s).empty() || !(*value > 0) || *value > 1)
        return {std::nullopt, "data-density \"" + std::string(*text) + "\" is not a number above 0 and at most 1"};
    return {value, ""};
}

std::optional<Vec2> pngNativeSize(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The length test comes first because the reads below reach up to byte 23.
    if (bytes.size() < kPngHeaderBytes || bytes.substr(0, 8) != kSignature) return std::nullopt;
    // After the 8 signature bytes come the chunk's 4-byte length and its type at 12, then width at
    // 16 and height at 20.
    if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
    uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
    if (width == 0 || height == 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace eng
