// WAV bytes: the exact header written, a round trip, and files that are not ours.
#include <gtest/gtest.h>

#include <string>

#include "tools/sfxsynth/wav.h"

namespace eng::sfx {
namespace {

// Expected WAV bytes are put together by hand and either compared with what encodeWav writes or
// fed to decodeWav. le16 and le32 write numbers low byte first, as RIFF files store them, and
// wavWith builds a whole file around a chosen format, so one field at a time can be made
// unacceptable. decodeWav answers with an empty optional and a message in `error` when it refuses
// a file.
std::string le16(unsigned value) { return {char(value & 0xff), char(value >> 8)}; }
std::string le32(unsigned value) { return le16(value & 0xffff) + le16(value >> 16); }

// A WAV file with a chosen format chunk and an extra chunk before the data.
std::string wavWith(unsigned encoding, unsigned channels, unsigned bits, const std::string& data) {
    // For mono 16-bit this gives 44100 bytes per second and 2 bytes per frame.
    std::string fmt = le16(encoding) + le16(channels) + le32(22050) + le32(22050 * channels * bits / 8) +
                      le16(channels * bits / 8) + le16(bits);
    // The size field says 3 and leaves out the padding byte, so a reader must skip 4 bytes to find
    // the data chunk. The zero is added as a char because a "\0" literal would append nothing.
    std::string listChunk = "LIST" + le32(3) + "abc" + '\0';  // odd size, so one byte of padding
    std::string dataChunk = "data" + le32(unsigned(data.size())) + data;
    std::string body = "WAVE" + ("fmt " + le32(16) + fmt) + listChunk + dataChunk;
    return "RIFF" + le32(unsigned(body.size())) + body;
}

TEST(SfxWav, WritesAPlainPcmMonoHeader) {
    std::string bytes = encodeWav({22050, {0, 1, -1, 32767}});
    std::string format = le16(1) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16);  // PCM mono 16-bit
    std::string samples = le16(0) + le16(1) + le16(0xffff) + le16(0x7fff);
    // The RIFF size counts all that follows it: 4 for "WAVE", 24 for the format chunk and 16 for
    // the data chunk, 44 in all.
    std::string expected = "RIFF" + le32(44) + "WAVE" + "fmt " + le32(16) + format + "data" + le32(8) + samples;
    EXPECT_EQ(bytes, expected);
}

TEST(SfxWav, ReadsBackWhatItWrites) {
    // Includes both ends of the 16-bit range, where a sign or clamping mistake would show.
    Sound sound{44100, {0, 32767, -32768, 1234, -5}};
    std::string error;
    std::optional<Sound> read = decodeWav(encodeWav(sound), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->rate, 44100);
    EXPECT_EQ(read->samples, sound.samples);
}

TEST(SfxWav, SkipsOtherChunks) {
    std::string error;
    std::optional<Sound> read = decodeWav(wavWith(1, 1, 16, le16(7) + le16(0xfff0)), error);
    ASSERT_TRUE(read.has_value()) << error;
    // 0xfff0 is read as signed: 65520 - 65536 = -16.
    EXPECT_EQ(read->samples, (std::vector<int16_t>{7, -16}));
}

TEST(SfxWav, RejectsWhatItCannotRead) {
    struct Case {
        std::string bytes;
        const char* error;
    };
    std::string good = encodeWav({22050, {1, 2, 3}});
    // The AVI row passes its length, 16, because the string would otherwise end at the first zero
    // byte. The last row drops one byte, so the data chunk promises 6 bytes and holds 5.
    const Case cases[] = {
        {"", "not a WAV file"},
        {std::string("RIFF\0\0\0\0AVI LIST", 16), "not a WAV file"},
        {wavWith(3, 1, 16, "abcd"), "not PCM"},
        {wavWith(1, 2, 16, "abcd"), "not mono"},
        {wavWith(1, 1, 8, "abcd"), "not 16-bit"},
        {good.substr(0, good.size() - 1), "no complete data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeWav(c.bytes, error).has_value()) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace eng::sfx
