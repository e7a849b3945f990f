// A backend without a device, for headless runs and tests: it keeps every
// voice it was asked to play and the state of every sounding source, so a
// test can assert what would have been heard and when.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

// One voice as it was played.
struct RecordedVoice {
    std::string clip;  // resource path
    float volume = 0;
    double time = 0;   // game time of the current world when it started
};

// A source that sounds now.
struct RecordedSource {
    std::string clip;  // resource path
    float volume = 0;
    bool loop = false;
    double startTime = 0;
};

class RecordingBackend : public AudioBackend {
public:
    // Accepts a clip whose file can be read; a .wav file must also decode (its length is kept).
    ClipPtr loadClip(const std::string& resourcePath, const std::string& filePath) override;
    void playVoice(const Clip& clip, float volume) override;
    void startSource(SourceId id, const Clip& clip, float volume, bool loop) override;
    void stopSource(SourceId id) override;
    void setSourceVolume(SourceId id, float volume) override;
    // A source played once ends after its clip's length in game time (never when the length is unknown).
    bool sourcePlaying(SourceId id) const override;

    // Every voice played, in order.
    const std::vector<RecordedVoice>& voices() const { return voices_; }
    // The sources sounding now, in the order they started.
    std::vector<RecordedSource> playingSources() const;

private:
    struct Source {
        RecordedSource state;
        double seconds = 0;  // clip length; 0 when unknown
    };
    std::vector<RecordedVoice> voices_;
    std::map<SourceId, Source> sources_;
};

}  // namespace eng
