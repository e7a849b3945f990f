// loadWavSamples: SDL_LoadWAV_RW, then one SDL_AudioCVT pass.
#include "engine/audio/wav_samples.h"

#include <SDL_audio.h>
#include <SDL_error.h>
#include <SDL_rwops.h>

#include <string>

namespace eng {
namespace {

// `bytes` of `from` converted to `layout`; false, with SDL's error set, when SDL cannot convert.
// (SDL_AudioCVT rather than SDL_AudioStream: SDL 2.26's stream drops a clip's last 512 frames
// when it resamples, even when flushed.)
bool convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 bytes, SampleLayout layout, Samples& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, AUDIO_S16SYS, layout.channels,
                          layout.frequency) < 0)
        return false;
    // SDL converts in place, in a buffer len_mult times the clip's size.
    out.resize((size_t(bytes) * cvt.len_mult + 1) / sizeof(int16_t));
    cvt.buf = reinterpret_cast<Uint8*>(out.data());
    cvt.len = static_cast<int>(bytes);
    SDL_memcpy(cvt.buf, data, bytes);
    if (SDL_ConvertAudio(&cvt) < 0) return false;
    // Whole frames only, so a looping clip keeps its channels in step.
    out.resize(size_t(cvt.len_cvt) / sizeof(int16_t) / layout.channels * layout.channels);
    out.shrink_to_fit();
    return true;
}

// "8000 Hz, 1 channel, 8-bit unsigned": what a clip or the device holds.
std::string formatText(SDL_AudioFormat format, int channels, int frequency) {
    std::string kind = SDL_AUDIO_ISFLOAT(format) ? "float" : SDL_AUDIO_ISSIGNED(format) ? "signed" : "unsigned";
    return std::to_string(frequency) + " Hz, " + std::to_string(channels) + (channels == 1 ? " channel, " : " channels, ") +
           std::to_string(SDL_AUDIO_BITSIZE(format)) + "-bit " + kind;
}

}  // namespace

SamplesPtr loadWavSamples(const std::string& filePath, SampleLayout layout, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(filePath.c_str(), "rb");
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!file || !SDL_LoadWAV_RW(file, 1, &spec, &data, &bytes)) {
        error = SDL_GetError();
        return nullptr;
    }
    auto samples = std::make_shared<Samples>();
    bool ok = convert(spec, data, bytes, layout, *samples);
    SDL_FreeWAV(data);
    if (!ok) {
        // A run whose clips cannot be converted is silent: the log says between what and what.
        error = std::string(SDL_GetError()) + " (the clip: " + formatText(spec.format, spec.channels, spec.freq) +
                "; the device: " + formatText(AUDIO_S16SYS, layout.channels, layout.frequency) + ")";
        return nullptr;
    }
    return samples;
}

}  // namespace eng
