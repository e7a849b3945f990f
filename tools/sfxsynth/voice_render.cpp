// One voice copy, sample by sample, then its echo.
#include "tools/sfxsynth/voice_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxsynth/filter.h"
#include "tools/sfxsynth/oscillator.h"

namespace eng::sfx {
namespace {

// Builds a buffer long enough for the voice's body plus its echo tail, then fills the body in one
// pass and lets the echo spill into the silent rest. Pitch and filter cutoffs are looked up by
// progress through the voice, while vibrato phase and envelope run on seconds. Oscillator and
// filter state live for one call, so samples must be made in order.
constexpr double kEchoFloor = 0.001;  // -60 dB: an echo this quiet is over
constexpr double kLongestEchoTail = 4.0;

double vibratoFactor(const Vibrato& vibrato, double time, double progress) {
    if (vibrato.rate <= 0) return 1;
    double semitones = vibrato.depth.at(progress) * std::sin(2 * std::numbers::pi * vibrato.rate * time);
    return std::pow(2.0, semitones / 12);
}

// Feeds each sample back `delay` later at `gain`, into a buffer already long enough.
void addEcho(std::vector<double>& samples, const Echo& echo, int rate) {
    // At least one sample, since a zero delay would make each sample add itself.
    size_t delay = std::max<size_t>(1, size_t(std::lround(echo.delay * rate)));
    // Running forward in place re-echoes earlier echoes, so the nth repeat has gain to the nth
    // power.
    for (size_t i = delay; i < samples.size(); ++i) samples[i] += echo.gain * samples[i - delay];
}

}  // namespace

double echoTail(const Voice& voice) {
    if (!voice.echo || voice.echo->gain <= 0) return 0;
    // Solves gain^n = kEchoFloor for n: a gain of 0.5 gives 9.97, so 10 repeats.
    double repeats = std::ceil(std::log(kEchoFloor) / std::log(voice.echo->gain));
    return std::min(kLongestEchoTail, repeats * voice.echo->delay);
}

double envelopeGain(const Envelope& envelope, double time, double duration) {
    double rise = envelope.attack > 0 ? std::min(time / envelope.attack, 1.0) : 1.0;
    double fall = 1;
    if (time > envelope.attack) {
        double x = envelope.decay > 0 ? std::min((time - envelope.attack) / envelope.decay, 1.0) : 1.0;
        // Squared, so the drop is steep first: with sustain 0.5, halfway through decay gives
        // 0.625.
        fall = envelope.sustain + (1 - envelope.sustain) * (1 - x) * (1 - x);
    }
    // Release counts back from the end, inside the duration, and can overlap attack or decay.
    double release = envelope.release > 0 ? std::clamp((duration - time) / envelope.release, 0.0, 1.0) : 1.0;
    return rise * fall * release;
}

std::vector<double> renderCopy(const Voice& voice, const Copy& copy, int rate, uint32_t noiseSeed) {
    size_t body = std::max<size_t>(1, size_t(std::lround(voice.duration * rate)));
    size_t tail = size_t(std::lround(echoTail(voice) * rate));
    std::vector<double> samples(body + tail, 0.0);
    Oscillator oscillator(voice.waveform, voice.duty, noiseSeed);
    std::vector<OnePole> lowPasses(size_t(voice.poles)), highPasses(size_t(voice.poles));
    for (size_t i = 0; i < body; ++i) {
        double time = double(i) / rate;
        double progress = time / voice.duration;
        double frequency = copy.frequency.at(progress) * vibratoFactor(voice.vibrato, time, progress);
        // The step is in cycles per sample.
        double value = oscillator.next(frequency / rate);
        if (voice.lowPass)
            for (OnePole& stage : lowPasses) value = stage.lowPass(value, voice.lowPass->at(progress), rate);
        if (voice.highPass)
            for (OnePole& stage : highPasses) value = stage.highPass(value, voice.highPass->at(progress), rate);
        samples[i] = value * envelopeGain(voice.envelope, time, voice.duration) * voice.volume * copy.gain;
    }
    if (voice.echo) addEcho(samples, *voice.echo, rate);
    return samples;
}

}  // namespace eng::sfx
