// The SDL_mixer backend: plays through the audio device at 44100 Hz stereo.
// Every voice and every source gets a mixing channel of its own; when all
// channels are busy the set doubles, so no sound ever cuts another off.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class MixerBackend : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kStartChannels = 32;  // more than the game ever fires at once

    // Opens the audio device; null, with the reason in `error`, when there is
    // none or another MixerBackend holds it.
    static std::unique_ptr<MixerBackend> open(std::string& error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    ClipPtr loadClip(const std::string& resourcePath, const std::string& filePath) override;
    void playVoice(const Clip& clip, float volume) override;
    void startSource(SourceId id, const Clip& clip, float volume, bool loop) override;
    void stopSource(SourceId id) override;
    void setSourceVolume(SourceId id, float volume) override;
    bool sourcePlaying(SourceId id) const override;

    // Mixing channels allocated now.
    int channelCount() const { return static_cast<int>(heldBySource_.size()); }
    // Channels sounding now, voices and sources together.
    int playingChannels() const;

private:
    MixerBackend();
    // A channel neither sounding nor held by a source; grows the set when there is none
    // (-1, logged, when it cannot grow).
    int freeChannel();
    // Plays `clip` on `channel` at `volume`; false, with the reason logged, when it cannot.
    bool playOn(int channel, const Clip& clip, float volume, bool loop);

    std::vector<bool> heldBySource_;  // one flag per channel
    std::map<SourceId, int> sources_;  // source -> its channel
};

}  // namespace eng
