// WAV clips decoded by SDL and converted once, at load, to the layout the
// device backend mixes in: signed 16-bit samples at the device's rate and
// channel count.
#pragma once

#include <string>

#include "engine/audio/voice_mixer.h"

namespace eng {

// What the output plays: frames a second and samples a frame.
struct SampleLayout {
    int frequency = 44100;
    int channels = 2;
};

// The WAV file at `filePath` in `layout`; null, with SDL's reason in `error`, when it does not decode
// (when it cannot be converted, the reason names the clip's format and the layout's).
SamplesPtr loadWavSamples(const std::string& filePath, SampleLayout layout, std::string& error);

}  // namespace eng
