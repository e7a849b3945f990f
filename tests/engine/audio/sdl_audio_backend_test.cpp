// The device backend on SDL's dummy audio driver (never a real sound card):
// opening, overlapping voices beyond the first ones, sources on voices of
// their own, clips in the device's layout, and the fallback when no device opens.
#include <SDL.h>

#include "engine/audio/open_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

// Points SDL's audio at `driver` for the test's lifetime.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        if (const char* old = SDL_getenv("SDL_AUDIODRIVER")) previous_ = old;
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (previous_.empty())
            SDL_setenv("SDL_AUDIODRIVER", "", 1);
        else
            SDL_setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

class SdlAudioBackendTest : public AudioTest {
protected:
    AudioDriver driver{"dummy"};

    // The device backend set on the service, or null (the test is skipped) when it would not open.
    SdlAudioBackend* openDevice() {
        std::string error;
        auto device = SdlAudioBackend::open(error);
        if (!device) return nullptr;
        SdlAudioBackend* raw = device.get();
        Audio::instance().setBackend(std::move(device));
        return raw;
    }
};

TEST_F(SdlAudioBackendTest, VoicesBeyondTheFirstOnesAllSoundTogether) {
    SdlAudioBackend* device = openDevice();
    if (!device) GTEST_SKIP() << "the dummy audio driver did not open";
    EXPECT_EQ(device->voiceCount(), SdlAudioBackend::kStartVoices);

    const int voices = SdlAudioBackend::kStartVoices + 8;  // Ding lasts 1 s: none ends meanwhile
    for (int i = 0; i < voices; ++i) Audio::instance().playOneShot(kDing, 0.1f);

    EXPECT_GE(device->voiceCount(), voices);
    EXPECT_EQ(device->playingVoices(), voices);
    EXPECT_EQ(Audio::instance().clipLoads(), 1);
    EXPECT_EQ(soundEvents().size(), static_cast<size_t>(voices));
}

TEST_F(SdlAudioBackendTest, ASourceKeepsItsVoiceWhileOneShotsComeAndGo) {
    SdlAudioBackend* device = openDevice();
    if (!device) GTEST_SKIP() << "the dummy audio driver did not open";
    SourceId loop = Audio::instance().startSource(kSteps, 0.5f, true);
    ASSERT_NE(loop, 0u);
    for (int i = 0; i < SdlAudioBackend::kStartVoices; ++i) Audio::instance().playOneShot(kDing, 0.1f);
    EXPECT_TRUE(Audio::instance().sourcePlaying(loop));
    EXPECT_EQ(device->playingVoices(), SdlAudioBackend::kStartVoices + 1);

    Audio::instance().setSourceVolume(loop, 0.2f);
    Audio::instance().stopSource(loop);
    EXPECT_FALSE(Audio::instance().sourcePlaying(loop));
    EXPECT_EQ(device->playingVoices(), SdlAudioBackend::kStartVoices);
}

TEST_F(SdlAudioBackendTest, TheDeviceMixesUntilAClipPlayedOnceEnds) {
    SdlAudioBackend* device = openDevice();
    if (!device) GTEST_SKIP() << "the dummy audio driver did not open";
    SourceId once = Audio::instance().startSource(kSteps, 0.5f, false);  // 0.5 s
    ASSERT_TRUE(Audio::instance().sourcePlaying(once));
    // The dummy driver pulls buffers at the device's pace; 10 s leaves room for a loaded machine.
    for (int waited = 0; Audio::instance().sourcePlaying(once) && waited < 10000; waited += 10) SDL_Delay(10);
    EXPECT_FALSE(Audio::instance().sourcePlaying(once));
    EXPECT_EQ(device->playingVoices(), 0);
}

TEST_F(SdlAudioBackendTest, ABrokenClipIsRefusedWithAWarning) {
    if (!openDevice()) GTEST_SKIP() << "the dummy audio driver did not open";
    Audio::instance().playOneShot(kBroken);
    EXPECT_EQ(Audio::instance().startSource(kBroken, 1.0f, true), 0u);
    EXPECT_EQ(Audio::instance().clipLoads(), 0);
    EXPECT_EQ(warningsAbout("Broken.wav"), 1);
}

TEST_F(SdlAudioBackendTest, OnlyOneBackendHoldsTheDevice) {
    if (!openDevice()) GTEST_SKIP() << "the dummy audio driver did not open";
    std::string error;
    EXPECT_EQ(SdlAudioBackend::open(error), nullptr);
    EXPECT_NE(error.find("already held"), std::string::npos) << error;
    Audio::instance().setBackend(nullptr);  // closes the device
    EXPECT_NE(SdlAudioBackend::open(error), nullptr) << error;
}

TEST_F(SdlAudioBackendTest, OpeningFallsBackToRecordingWithOneLogLineWhenNoDeviceOpens) {
    AudioDriver missing{"no-such-driver"};
    auto backend = openAudioBackend();
    EXPECT_NE(dynamic_cast<RecordingBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(warningsAbout("sound is recorded, not played"), 1);
}

TEST_F(SdlAudioBackendTest, OpeningOnTheDummyDriverGivesAWorkingBackend) {
    Audio::instance().setBackend(openAudioBackend());
    Audio::instance().playOneShot(kDing, 0.5f);
    SourceId loop = Audio::instance().startSource(kSteps, 0.5f, true);
    EXPECT_TRUE(Audio::instance().sourcePlaying(loop));
    EXPECT_EQ(soundEvents().size(), 1u);
    EXPECT_LE(log_.size(), 1u) << "at most the fallback's line";
}

}  // namespace
}  // namespace eng::testing
