// WAV encoding and decoding, byte by byte so it does not depend on the machine's byte order.
#include "tools/sfxsynth/wav.h"

#include <cstdint>

namespace eng::sfx {
namespace {

void put16(std::string& out, uint32_t value) {
    out += char(value & 0xff);
    out += char((value >> 8) & 0xff);
}

void put32(std::string& out, uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

uint32_t get16(std::string_view bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8;
}

uint32_t get32(std::string_view bytes, size_t at) { return get16(bytes, at) | get16(bytes, at + 2) << 16; }

struct Format {
    uint32_t encoding = 0, channels = 0, rate = 0, bits = 0;
};

// The format chunk's fields that matter; a wrong one names itself in `error`.
bool acceptable(const Format& format, std::string& error) {
    if (format.encoding != 1) error = "not PCM";
    else if (format.channels != 1) error = "not mono";
    else if (format.bits != 16) error = "not 16-bit";
    else if (format.rate == 0) error = "no sample rate";
    return error.empty();
}

}  // namespace

std::string encodeWav(const Sound& sound) {
    uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);                        // format chunk size
    put16(out, 1);                         // PCM
    put16(out, 1);                         // mono
    put32(out, uint32_t(sound.rate));      // samples a second
    put32(out, uint32_t(sound.rate) * 2);  // bytes a second
    put16(out, 2);                         // bytes a sample frame
    put16(out, 16);                        // bits a sample
    out += "data";
    put32(out, dataBytes);
    for (int16_t sample : sound.samples) put16(out, uint16_t(sample));
    return out;
}

std::optional<Sound> decodeWav(std::string_view bytes, std::string& error) {
    error.clear();
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a WAV file";
        return std::nullopt;
    }
    std::optional<Format> format;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = get32(bytes, at + 4);
        size_t body = at + 8;
        if (body + size > bytes.size()) break;
        if (id == "fmt " && size >= 16)
            format = Format{get16(bytes, body), get16(bytes, body + 2), get32(bytes, body + 4),
                            get16(bytes, body + 14)};
        if (id == "data") {
            if (!format) error = "data comes before the format";
            if (!format || !acceptable(*format, error)) return std::nullopt;
            Sound sound{int(format->rate), std::vector<int16_t>(size / 2)};
            for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = int16_t(get16(bytes, body + 2 * i));
            return sound;
        }
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = "no complete data chunk";
    return std::nullopt;
}

}  // namespace eng::sfx
