// The sum of the sounding voices, apart from any device so that it can be
// tested: each voice plays signed 16-bit samples laid out as the output is
// (interleaved frames at its rate), at its own volume; the sum is clamped
// to full scale. A one-shot voice frees itself at its clip's end, a looping
// voice wraps to its start without a gap, and when every voice is busy the
// set doubles, so no sound ever cuts another off.
//
// Not thread-safe: the device backend locks the device around every call.
// The audio thread never frees memory: a finished voice keeps its samples
// until the main thread reuses or releases it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace eng {

// A clip's samples in the output's layout.
using Samples = std::vector<int16_t>;
using SamplesPtr = std::shared_ptr<const Samples>;

class VoiceMixer {
public:
    explicit VoiceMixer(int startVoices);

    // Plays `samples` once on a free voice at `volume` (0..1); the voice is free again at the end.
    void play(SamplesPtr samples, float volume);
    // Starts `samples` on a voice kept for the caller until release(), even after a clip played
    // once has ended (so playing() stays about this sound). Returns the voice.
    int hold(SamplesPtr samples, float volume, bool loop);
    // Silences a held voice and frees it.
    void release(int voice);
    void setVolume(int voice, float volume);
    // True while `voice` sounds.
    bool playing(int voice) const;

    // Voices allocated now, and those sounding.
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int playingVoices() const;

    // Writes the sum of every sounding voice into `out` (silence when none) and moves them on.
    void mix(std::span<int16_t> out);

private:
    struct Voice {
        SamplesPtr samples;
        size_t position = 0;  // next sample
        float volume = 0;
        bool loop = false;
        bool sounding = false;
        bool held = false;
    };
    // A voice neither sounding nor held, doubling the set when there is none.
    int freeVoice();
    int start(SamplesPtr samples, float volume, bool loop, bool held);
    // This voice's current sample at its volume; moves it on by one.
    static float next(Voice& voice);

    std::vector<Voice> voices_;
};

}  // namespace eng
