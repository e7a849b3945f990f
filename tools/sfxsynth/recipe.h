// A parsed sound recipe: clips made of voices, in seconds, hertz and 0..1 gains.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace eng::sfx {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// A value that glides from `from` to `to` over a voice's duration:
// exponentially when both ends are above zero, linearly otherwise.
struct Ramp {
    double from = 0;
    double to = 0;
    // The value at `progress` (0 at the start, 1 at the end).
    double at(double progress) const {
        if (from > 0 && to > 0) return from * std::pow(to / from, progress);
        return from + (to - from) * progress;
    }
};

// Attack, decay (curved, towards sustain) and release, all inside the voice's duration.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.02;
};

// Vibrato: `rate` wobbles a second, `depth` semitones either way.
struct Vibrato {
    double rate = 0;
    Ramp depth;
};

// A feedback echo: each repeat `delay` seconds after the last and `gain` times as loud.
struct Echo {
    double delay = 0;
    double gain = 0;
};

// Random spread of a voice's copies, drawn from the clip's seed.
struct Jitter {
    double time = 0;       // seconds either way
    double semitones = 0;  // pitch either way
    double volume = 0;     // a copy is up to this fraction quieter
};

// One recipe line: a waveform played once, per note, or repeated.
struct Voice {
    int line = 0;  // where it was written, for messages
    Waveform waveform = Waveform::Sine;
    double start = 0;
    double duration = 0;  // of one copy
    Ramp frequency{440, 440};
    // Steps `every` apart when not empty, each the pitches it sounds together: one for a note,
    // several for a chord, none for a rest.
    std::vector<std::vector<double>> notes;
    int repeat = 1;                 // copies when there are no notes
    std::optional<double> every;    // spacing of copies; defaults to the duration
    double climb = 0;               // semitones each copy is above the one before
    double duty = 0.5;              // square only: the high fraction of a cycle
    Vibrato vibrato;
    Envelope envelope;
    double volume = 1;
    std::optional<Ramp> lowPass;    // cutoff in Hz
    std::optional<Ramp> highPass;   // cutoff in Hz
    int poles = 1;                  // one-pole stages per filter: 6 dB per octave each
    std::optional<Echo> echo;
    Jitter jitter;
};

// One sound file: its resource path and how to make it.
struct Clip {
    std::string name;  // resource path, e.g. "AudioAsstes/Ding"
    int line = 0;
    int rate = 22050;
    unsigned seed = 1;
    std::optional<double> length;  // seconds; defaults to the end of the last voice
    bool loop = false;             // sound past the length wraps round to the start
    std::vector<Voice> voices;
};

}  // namespace eng::sfx
