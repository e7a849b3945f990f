// VoiceMixer: voices in slots that grow, summed sample by sample.
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

// Sums voices into 16-bit output, one slot per sound. play() and hold() both claim a slot through
// start(), and mix() moves each sounding voice on by one sample per output sample. Callers get an
// index, which stays valid when the vector grows. The set starts with at least one slot, since
// doubling zero would add none.
VoiceMixer::VoiceMixer(int startVoices) : voices_(std::max(startVoices, 1)) {}

void VoiceMixer::play(SamplesPtr samples, float volume) { start(std::move(samples), volume, false, false); }

int VoiceMixer::hold(SamplesPtr samples, float volume, bool loop) {
    return start(std::move(samples), volume, loop, true);
}

void VoiceMixer::release(int voice) { voices_[voice] = Voice{}; }

void VoiceMixer::setVolume(int voice, float volume) { voices_[voice].volume = volume; }

bool VoiceMixer::playing(int voice) const { return voices_[voice].sounding; }

int VoiceMixer::playingVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sounding; }));
}

void VoiceMixer::mix(std::span<int16_t> out) {
    for (int16_t& sample : out) {
        float sum = 0;
        for (Voice& voice : voices_)
            if (voice.sounding) sum += next(voice);
        // Clamped after the whole sum: two voices at 20000 make 40000, written as 32767 instead of
        // wrapping negative.
        sample = static_cast<int16_t>(std::clamp(std::lrint(sum), -32768L, 32767L));
    }
}

int VoiceMixer::freeVoice() {
    for (int i = 0; i < voiceCount(); ++i)
        if (!voices_[i].sounding && !voices_[i].held) return i;
    // With 32 busy slots the set grows to 64 and slot 32 is returned.
    int first = voiceCount();
    voices_.resize(voices_.size() * 2);
    return first;
}

int VoiceMixer::start(SamplesPtr samples, float volume, bool loop, bool held) {
    int index = freeVoice();
    // Null or empty samples never count as sounding, so next() can index without a check.
    bool sounds = samples && !samples->empty();
    voices_[index] = Voice{std::move(samples), 0, volume, loop, sounds, held};
    return index;
}

float VoiceMixer::next(Voice& voice) {
    const Samples& samples = *voice.samples;
    float value = samples[voice.position] * voice.volume;
    if (++voice.position == samples.size()) {
        voice.position = 0;
        voice.sounding = voice.loop;
    }
    return value;
}

}  // namespace eng
