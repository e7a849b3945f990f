// Template JSON to engine values.
#include "engine/resources/json_values.h"

#include <array>

namespace eng::json_values {
namespace {

// The numbers of an array of `min`..`max` numbers, or none.
template <size_t Max>
std::optional<std::array<float, Max>> readNumbers(const nlohmann::json& v, size_t min, std::array<float, Max> fill) {
    // The upper bound keeps the writes below within the Max slots of `fill`.
    if (!v.is_array() || v.size() < min || v.size() > Max) return std::nullopt;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return std::nullopt;
        fill[i] = v[i].get<float>();
    }
    // Slots past the end of the JSON array keep the caller's defaults: [1, 2] with a fill of {0,
    // 0, 0} gives {1, 2, 0}.
    return fill;
}

// Folds the hex digits from left to right, in either case: "80" gives 8 * 16 + 0 = 128, then 128 /
// 255, about 0.502. Any other character gives none.
std::optional<float> hexByte(std::string_view s) {
    int value = 0;
    for (char c : s) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return static_cast<float>(value) / 255.0f;
}

std::optional<Color> readHexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Starting at 1 leaves alpha opaque when the string has no fourth pair.
    std::array<float, 4> c{1, 1, 1, 1};
    // Pairs start at 1, 3, 5 and, in the nine-character form, 7. With seven characters, i = 3
    // tests 7 < 7 and ends the loop, so hexByte gets two characters each time.
    for (size_t i = 0; 1 + 2 * i < s.size(); ++i) {
        auto byte = hexByte(s.substr(1 + 2 * i, 2));
        if (!byte) return std::nullopt;
        c[i] = *byte;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace

std::optional<bool> readBool(const nlohmann::json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<int> readInt(const nlohmann::json& v) {
    // Holds for signed and unsigned integers; 3.0 is a float to nlohmann and is refused.
    if (!v.is_number_integer()) return std::nullopt;
    return v.get<int>();
}

std::optional<float> readFloat(const nlohmann::json& v) {
    // Integers pass too, so a float field may be written as 2.
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
}

std::optional<std::string> readString(const nlohmann::json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Vec2> readVec2(const nlohmann::json& v) {
    auto n = readNumbers<2>(v, 2, {0, 0});
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Vec3> readVec3(const nlohmann::json& v) {
    auto n = readNumbers<3>(v, 2, {0, 0, 0});
    if (!n) return std::nullopt;
    return Vec3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Vec3> readRotation(const nlohmann::json& v) {
    if (v.is_number()) return Vec3{0, 0, v.get<float>()};
    // The minimum of 3 refuses [x, y], which readVec3 and readScale accept.
    auto n = readNumbers<3>(v, 3, {0, 0, 0});
    if (!n) return std::nullopt;
    return Vec3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Vec3> readScale(const nlohmann::json& v) {
    if (v.is_number()) {
        float s = v.get<float>();
        return Vec3{s, s, s};
    }
    // The fill is 1 rather than 0, so [2, 3] becomes {2, 3, 1} and z is not flattened.
    auto n = readNumbers<3>(v, 2, {1, 1, 1});
    if (!n) return std::nullopt;
    return Vec3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Color> readColor(const nlohmann::json& v) {
    if (v.is_string()) return readHexColor(v.get_ref<const std::string&>());
    // Array numbers are taken as they stand, without clamping; [1, 0.5, 0] gets alpha 1.
    auto n = readNumbers<4>(v, 3, {1, 1, 1, 1});
    if (!n) return std::nullopt;
    return Color{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::string describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array:
            return "an array of " + std::to_string(v.size()) + (v.size() == 1 ? " item" : " items");
        case nlohmann::json::value_t::number_float: return "a number";
        // nlohmann parses non-negative integers as unsigned and negative ones as signed, so both
        // need the same wording.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        default: return "a value";
    }
}

std::string mismatch(std::string_view expected, const nlohmann::json& v) {
    return "expected " + std::string(expected) + ", got " + describe(v);
}

}  // namespace eng::json_values
