// The device backend over plain SDL2 audio: it asks for 44100 Hz stereo and
// takes the rate and channel count the device has. Clips are WAV files,
// converted once to the device's layout; a VoiceMixer sums the voices in
// SDL's audio callback. Every voice and every source gets a voice of its
// own; when all are busy the set doubles, so no sound ever cuts another off.
#pragma once

#include <SDL_audio.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mixer.h"
#include "engine/audio/wav_samples.h"

namespace eng {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kStartVoices = 32;  // more than the game ever fires at once

    // Opens the audio device; null, with the reason in `error`, when there is
    // none or another SdlAudioBackend holds it.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    ClipPtr loadClip(const std::string& resourcePath, const std::string& filePath) override;
    void playVoice(const Clip& clip, float volume) override;
    void startSource(SourceId id, const Clip& clip, float volume, bool loop) override;
    void stopSource(SourceId id) override;
    void setSourceVolume(SourceId id, float volume) override;
    bool sourcePlaying(SourceId id) const override;

    // The device's rate and channel count, which every clip is converted to.
    SampleLayout layout() const { return layout_; }
    // Voices allocated now.
    int voiceCount() const;
    // Voices sounding now, one-shots and sources together.
    int playingVoices() const;

private:
    SdlAudioBackend() = default;
    // Opens the device with this backend's mixer as its callback; false, with the reason in `error`.
    bool openDevice(std::string& error);
    static void SDLCALL fill(void* backend, Uint8* stream, int bytes);
    // The clip's samples when this backend loaded it; null, logged, otherwise.
    SamplesPtr samplesOf(const Clip& clip) const;

    SDL_AudioDeviceID device_ = 0;
    SampleLayout layout_;
    VoiceMixer mixer_{kStartVoices};  // shared with the callback: touched only with the device locked
    std::map<SourceId, int> sources_;  // source -> its voice
};

}  // namespace eng
