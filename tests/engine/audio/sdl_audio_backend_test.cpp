// The SDL_mixer backend on SDL's dummy audio driver (never a real sound
// card): opening, overlapping voices beyond the first channels, sources on
// channels of their own, and the fallback when no device opens.
#include <SDL.h>

#include "engine/audio/mixer_backend.h"
#include "engine/audio/open_backend.h"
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

class MixerBackendTest : public AudioTest {
protected:
    AudioDriver driver{"dummy"};

    // The mixer backend set on the service, or null (the test is skipped) when it would not open.
    MixerBackend* openMixer() {
        std::string error;
        auto mixer = MixerBackend::open(error);
        if (!mixer) return nullptr;
        MixerBackend* raw = mixer.get();
        Audio::instance().setBackend(std::move(mixer));
        return raw;
    }
};

TEST_F(MixerBackendTest, VoicesBeyondTheFirstChannelsAllSoundTogether) {
    MixerBackend* mixer = openMixer();
    if (!mixer) GTEST_SKIP() << "the dummy audio driver did not open";
    EXPECT_EQ(mixer->channelCount(), MixerBackend::kStartChannels);

    const int voices = MixerBackend::kStartChannels + 8;  // Ding lasts 1 s: none ends meanwhile
    for (int i = 0; i < voices; ++i) Audio::instance().playOneShot(kDing, 0.1f);

    EXPECT_GE(mixer->channelCount(), voices);
    EXPECT_EQ(mixer->playingChannels(), voices);
    EXPECT_EQ(Audio::instance().clipLoads(), 1);
    EXPECT_EQ(soundEvents().size(), static_cast<size_t>(voices));
}

TEST_F(MixerBackendTest, ASourceKeepsItsChannelWhileVoicesComeAndGo) {
    MixerBackend* mixer = openMixer();
    if (!mixer) GTEST_SKIP() << "the dummy audio driver did not open";
    SourceId loop = Audio::instance().startSource(kSteps, 0.5f, true);
    ASSERT_NE(loop, 0u);
    for (int i = 0; i < MixerBackend::kStartChannels; ++i) Audio::instance().playOneShot(kDing, 0.1f);
    EXPECT_TRUE(Audio::instance().sourcePlaying(loop));
    EXPECT_EQ(mixer->playingChannels(), MixerBackend::kStartChannels + 1);

    Audio::instance().setSourceVolume(loop, 0.2f);
    Audio::instance().stopSource(loop);
    EXPECT_FALSE(Audio::instance().sourcePlaying(loop));
    EXPECT_EQ(mixer->playingChannels(), MixerBackend::kStartChannels);
}

TEST_F(MixerBackendTest, ABrokenClipIsRefusedWithAWarning) {
    if (!openMixer()) GTEST_SKIP() << "the dummy audio driver did not open";
    Audio::instance().playOneShot(kBroken);
    EXPECT_EQ(Audio::instance().startSource(kBroken, 1.0f, true), 0u);
    EXPECT_EQ(Audio::instance().clipLoads(), 0);
    EXPECT_EQ(warningsAbout("Broken.wav"), 1);
}

TEST_F(MixerBackendTest, OnlyOneMixerHoldsTheDevice) {
    if (!openMixer()) GTEST_SKIP() << "the dummy audio driver did not open";
    std::string error;
    EXPECT_EQ(MixerBackend::open(error), nullptr);
    EXPECT_NE(error.find("already held"), std::string::npos) << error;
    Audio::instance().setBackend(nullptr);  // closes the device
    EXPECT_NE(MixerBackend::open(error), nullptr) << error;
}

TEST_F(MixerBackendTest, OpeningFallsBackToRecordingWithOneLogLineWhenNoDeviceOpens) {
    AudioDriver missing{"no-such-driver"};
    auto backend = openAudioBackend();
    EXPECT_NE(dynamic_cast<RecordingBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(warningsAbout("sound is recorded, not played"), 1);
}

TEST_F(MixerBackendTest, OpeningOnTheDummyDriverGivesAWorkingBackend) {
    Audio::instance().setBackend(openAudioBackend());
    Audio::instance().playOneShot(kDing, 0.5f);
    SourceId loop = Audio::instance().startSource(kSteps, 0.5f, true);
    EXPECT_TRUE(Audio::instance().sourcePlaying(loop));
    EXPECT_EQ(soundEvents().size(), 1u);
    EXPECT_LE(log_.size(), 1u) << "at most the fallback's line";
}

}  // namespace
}  // namespace eng::testing
