// Reads the engine's value types from template JSON. Each reader answers none
// when the JSON has another shape; mismatch() words the message for that case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace eng::json_values {

std::optional<bool> readBool(const nlohmann::json& v);
std::optional<int> readInt(const nlohmann::json& v);
std::optional<float> readFloat(const nlohmann::json& v);
std::optional<std::string> readString(const nlohmann::json& v);
// [x, y]
std::optional<Vec2> readVec2(const nlohmann::json& v);
// [x, y] or [x, y, z]; z defaults to 0.
std::optional<Vec3> readVec3(const nlohmann::json& v);
// An angle about z, or [x, y, z] euler degrees.
std::optional<Vec3> readRotation(const nlohmann::json& v);
// A uniform scale, [x, y] (z stays 1) or [x, y, z].
std::optional<Vec3> readScale(const nlohmann::json& v);
// "#RRGGBB", "#RRGGBBAA" (hex bytes as 0..1) or [r, g, b] / [r, g, b, a] in 0..1.
std::optional<Color> readColor(const nlohmann::json& v);

// What the JSON holds, for messages: "a string", "an array of 4 items", "null".
std::string describe(const nlohmann::json& v);
// "expected <expected>, got <describe(v)>"
std::string mismatch(std::string_view expected, const nlohmann::json& v);

}  // namespace eng::json_values
