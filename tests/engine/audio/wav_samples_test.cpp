// loadWavSamples without a device: a fixture clip converted to several
// layouts, and files that are not WAV clips.
#include "engine/audio/wav_samples.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace eng::testing {
namespace {

// Ding: 1 s, 8000 Hz mono, 8-bit unsigned; its first samples are 128, 166, 186, 180.
const std::string kDingFile = TEST_FIXTURES "/audio/AudioAsstes/Ding.wav";

TEST(WavSamplesTest, AClipIsConvertedToTheLayoutAskedFor) {
    const SampleLayout layouts[] = {{8000, 1}, {22050, 1}, {44100, 2}, {48000, 2}};
    for (SampleLayout layout : layouts) {
        SCOPED_TRACE(std::to_string(layout.frequency) + " Hz, " + std::to_string(layout.channels) + " channels");
        std::string error;
        SamplesPtr samples = loadWavSamples(kDingFile, layout, error);
        ASSERT_NE(samples, nullptr) << error;
        ASSERT_EQ(samples->size() % layout.channels, 0u) << "whole frames";
        long frames = static_cast<long>(samples->size()) / layout.channels;
        EXPECT_LE(std::labs(frames - layout.frequency), 1) << "one second, to its last frame";
        for (size_t i = 0; i + 1 < samples->size(); i += layout.channels)
            ASSERT_EQ((*samples)[i], (*samples)[i + layout.channels - 1]) << "every channel alike at frame " << i;
    }
}

TEST(WavSamplesTest, TheClipsOwnLayoutKeepsItsSamplesAsSigned16Bit) {
    std::string error;
    SamplesPtr samples = loadWavSamples(kDingFile, {8000, 1}, error);
    ASSERT_NE(samples, nullptr) << error;
    ASSERT_EQ(samples->size(), 8000u);
    EXPECT_EQ((Samples{samples->begin(), samples->begin() + 4}), (Samples{0, 38 * 256, 58 * 256, 52 * 256}));
}

TEST(WavSamplesTest, AFileThatIsNotAWavClipIsRefusedWithSdlsReason) {
    const std::string files[] = {TEST_FIXTURES "/audio/AudioAsstes/Broken.wav", TEST_FIXTURES "/audio/NoSuchFile.wav"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_EQ(loadWavSamples(file, {44100, 2}, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

// A clip SDL cannot convert names its own format and the device's, so a silent run says why.
TEST(WavSamplesTest, AClipThatCannotBeConvertedNamesItsFormatAndTheDevices) {
    std::string error;
    EXPECT_EQ(loadWavSamples(kDingFile, {0, 2}, error), nullptr);
    EXPECT_NE(error.find("the clip: 8000 Hz, 1 channel, 8-bit unsigned"), std::string::npos) << error;
    EXPECT_NE(error.find("the device: 0 Hz, 2 channels, 16-bit signed"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::testing
