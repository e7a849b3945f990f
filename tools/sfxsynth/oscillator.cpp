// Waveforms. Square and saw round off their jumps (polyBLEP) so high notes
// stay clean instead of folding back as harsh aliasing.
#include "tools/sfxsynth/oscillator.h"

#include <cmath>
#include <numbers>

namespace eng::sfx {
namespace {

// The correction that smooths a unit jump at phase 0 over one sample either side.
double polyBlep(double phase, double step) {
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, double duty, uint32_t noiseSeed)
    : waveform_(waveform), duty_(duty), noise_(noiseSeed) {}

double Oscillator::next(double step) {
    double value = 0;
    switch (waveform_) {
        case Waveform::Sine: value = std::sin(2 * std::numbers::pi * phase_); break;
        case Waveform::Triangle: value = 4 * std::abs(std::fmod(phase_ + 0.75, 1.0) - 0.5) - 1; break;
        case Waveform::Square: value = square(step); break;
        case Waveform::Saw: value = saw(step); break;
        case Waveform::Noise: value = uniform(noise_, -1, 1); break;
    }
    phase_ = std::fmod(phase_ + step, 1.0);
    return value;
}

// Centred on zero whatever the duty, so a narrow pulse adds no DC offset.
double Oscillator::square(double step) const {
    double value = phase_ < duty_ ? 1 : -1;
    value += polyBlep(phase_, step);
    value -= polyBlep(std::fmod(phase_ + 1 - duty_, 1.0), step);
    return value - (2 * duty_ - 1);
}

double Oscillator::saw(double step) const { return 2 * phase_ - 1 - polyBlep(phase_, step); }

}  // namespace eng::sfx
