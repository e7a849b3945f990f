// Parsed armatures shared per resource path, so every figure of a kind reads
// its file once. The cache follows the ResourceStore: when the store forgets a
// file (a new root, clear()), the next look-up parses it again.
#pragma once

#include <string_view>

#include "engine/anim/armature_data.h"

namespace eng {

// The armature at resource path `path` (file NAME.armature.json), shared.
// Null when the file is missing or refused; a refused file's errors are logged
// once, when it is parsed.
ArmatureDataPtr loadArmatureData(std::string_view path);

}  // namespace eng
