// One waveform, sample by sample: sine, triangle, square, saw or white noise.
#pragma once

#include <cstdint>

#include "tools/sfxsynth/recipe.h"
#include "tools/sfxsynth/seeded_random.h"

namespace eng::sfx {

class Oscillator {
public:
    // `duty` is the high fraction of a square's cycle; `noiseSeed` seeds the noise.
    Oscillator(Waveform waveform, double duty, uint32_t noiseSeed);
    // The next sample in [-1, 1]; `step` is the frequency divided by the sample rate.
    double next(double step);

private:
    double square(double step) const;
    double saw(double step) const;

    Waveform waveform_;
    double duty_;
    double phase_ = 0;  // position in the cycle, [0, 1)
    SeededRandom noise_;
};

}  // namespace eng::sfx
