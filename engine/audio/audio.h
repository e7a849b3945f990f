// The process-wide sound service: plays clips by resource path through one
// backend, caches each clip the first time it is asked for (misses too, so
// a missing clip is logged once and stays silent), records what it plays in
// the current world's event stream, and runs the sources of SoundSource
// components. Main thread only.
//
// The clip cache outlives worlds and scenes; setting a backend empties it.
// The app sets the device backend at start-up (openAudioBackend()) and sets
// null before SDL_Quit so the device closes first.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace eng {

class Audio {
public:
    static Audio& instance();

    // Plays through `backend` from now on (null: a new RecordingBackend). Silences
    // every source, forgets every clip, loaded or missing, and resets clipLoads().
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Plays the clip once, as a voice of its own, at `volume` (0..1), and records a
    // "sound" event {name, volume} in the current world. A missing clip is silent.
    void playOneShot(std::string_view clipPath, float volume = 1.0f);

    // Starts a source on a channel of its own, looping or once; 0 when the clip is missing.
    SourceId startSource(std::string_view clipPath, float volume, bool loop);
    // Silences a source; 0, a stopped or an unknown id does nothing.
    void stopSource(SourceId id);
    void setSourceVolume(SourceId id, float volume);
    bool sourcePlaying(SourceId id) const;

    // How many clips have been decoded since the backend was set.
    int clipLoads() const { return clipLoads_; }

private:
    Audio();
    // The cached clip, loaded the first time; null when it is missing or does not decode.
    const Clip* clip(std::string_view clipPath);

    // Declared before the cache so that clips are freed before their backend.
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, ClipPtr, std::less<>> clips_;  // null: missing, already logged
    SourceId lastSource_ = 0;
    int clipLoads_ = 0;
};

// `volume` clamped to 0..1; a value outside that range, or not a number, is warned about.
float checkedVolume(float volume);

}  // namespace eng
