// 16-bit PCM mono WAV files, to and from bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/sfxsynth/sound.h"

namespace eng::sfx {

// The sound as the bytes of a WAV file (a 44-byte header, then little-endian samples).
std::string encodeWav(const Sound& sound);
// The sound in a 16-bit PCM mono WAV file's bytes; none (with the reason in
// `error`) for anything else. Chunks other than "fmt " and "data" are skipped.
std::optional<Sound> decodeWav(std::string_view bytes, std::string& error);

}  // namespace eng::sfx
