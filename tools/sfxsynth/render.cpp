// Clip rendering: mix, fit to length, clean up, normalise, quantise.
#include "tools/sfxsynth/render.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxsynth/copies.h"
#include "tools/sfxsynth/voice_render.h"

namespace eng::sfx {
namespace {

using Samples = std::vector<double>;

size_t samplesIn(double seconds, int rate) { return size_t(std::lround(seconds * rate)); }

void addAt(Samples& mix, const Samples& part, size_t offset) {
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i];
}

// Every copy of every voice, each voice with its own seeded random source.
Samples mixVoices(const Clip& clip) {
    Samples mix;
    for (size_t v = 0; v < clip.voices.size(); ++v) {
        const Voice& voice = clip.voices[v];
        SeededRandom random(clip.seed * 7919u + unsigned(v) * 104729u);
        for (const Copy& copy : copiesOf(voice, random))
            addAt(mix, renderCopy(voice, copy, clip.rate, uint32_t(random())), samplesIn(copy.start, clip.rate));
    }
    return mix;
}

// A loop wraps what sounds past its length round to the start; a one-shot is cut or padded.
Samples fitToLength(const Samples& mix, size_t length, bool loop) {
    Samples fitted(length, 0.0);
    for (size_t i = 0; i < mix.size(); ++i) {
        if (loop) fitted[i % length] += mix[i];
        else if (i < length) fitted[i] = mix[i];
    }
    return fitted;
}

// 1 throughout, except a one-shot's linear fades that silence its first and last
// samples: no click at either end. A loop keeps its seam as it is.
Samples edgeGains(size_t size, int rate, bool loop) {
    Samples gains(size, 1.0);
    if (loop) return gains;
    size_t fade = std::min(samplesIn(kEdgeFadeSeconds, rate), size / 2);
    for (size_t i = 0; i < fade; ++i) {
        gains[i] = double(i) / double(fade);
        gains[size - 1 - i] = gains[i];
    }
    return gains;
}

// Applies the gains around the offset that leaves the result centred on zero.
void fadeWithoutDcOffset(Samples& samples, const Samples& gains) {
    double weighted = 0, total = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        weighted += gains[i] * samples[i];
        total += gains[i];
    }
    double offset = total > 0 ? weighted / total : 0;
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = gains[i] * (samples[i] - offset);
}

void normalise(Samples& samples) {
    double peak = 0;
    for (double value : samples) peak = std::max(peak, std::abs(value));
    if (peak <= 0) return;
    for (double& value : samples) value *= kPeakLevel / peak;
}

std::vector<int16_t> quantised(const Samples& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::clamp<long>(std::lround(samples[i] * 32767), -32768, 32767));
    return pcm;
}

}  // namespace

Sound render(const Clip& clip) {
    Samples mix = mixVoices(clip);
    size_t length = clip.length ? samplesIn(*clip.length, clip.rate) : mix.size();
    Samples samples = fitToLength(mix, std::max<size_t>(1, length), clip.loop);
    fadeWithoutDcOffset(samples, edgeGains(samples.size(), clip.rate, clip.loop));
    normalise(samples);
    return {clip.rate, quantised(samples)};
}

}  // namespace eng::sfx
