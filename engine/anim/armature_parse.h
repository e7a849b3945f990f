// Reads an armature file's JSON (format in armature_data.h) into ArmatureData.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/armature_data.h"

namespace eng {

// The armature in `root`, or none when it has errors: each is logged as an
// error naming `file` and the field. Unknown keys and missing sprites are
// warnings and do not refuse it. Sprites are looked up in the ResourceStore.
std::optional<ArmatureData> parseArmature(const nlohmann::json& root, const std::string& file);

}  // namespace eng
