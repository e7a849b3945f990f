// Expanding a voice line into the copies it plays.
#include "tools/sfxsynth/copies.h"

#include <algorithm>
#include <cmath>

namespace eng::sfx {
namespace {

// Turns one voice into a list of timed and pitched copies. copiesOf places each copy by its step
// number, raises it by the climb and passes it through jittered, which draws time, pitch and
// loudness from the shared generator in that order. The same generator state therefore gives the
// same copies, and reordering the draws would change them.
Ramp shifted(Ramp frequency, double semitones) {
    double factor = std::pow(2.0, semitones / 12);
    return {frequency.from * factor, frequency.to * factor};
}

// The same voice shifted randomly in time, pitch and loudness.
Copy jittered(Copy copy, const Jitter& jitter, SeededRandom& random) {
    copy.start = std::max(0.0, copy.start + uniform(random, -jitter.time, jitter.time));
    copy.frequency = shifted(copy.frequency, uniform(random, -jitter.semitones, jitter.semitones));
    copy.gain = 1 - uniform(random, 0, jitter.volume);
    return copy;
}

}  // namespace

std::vector<Copy> copiesOf(const Voice& voice, SeededRandom& random) {
    double every = voice.every.value_or(voice.duration);
    std::vector<Copy> copies;
    auto add = [&](size_t step, Ramp frequency) {
        // With start 0.2, every 0.5 and climb 2, step 3 starts at 1.7 s and sounds 6 semitones
        // higher, about 1.414 times the frequency.
        Copy copy{voice.start + double(step) * every, shifted(frequency, voice.climb * double(step)), 1};
        copies.push_back(jittered(copy, voice.jitter, random));
    };
    if (voice.notes.empty())
        for (size_t i = 0; i < size_t(voice.repeat); ++i) add(i, voice.frequency);
    // A rest adds no copy and makes no draws, yet its index still counts towards the time and
    // climb of later steps.
    for (size_t i = 0; i < voice.notes.size(); ++i)
        for (double note : voice.notes[i]) add(i, {note, note});
    return copies;
}

}  // namespace eng::sfx
