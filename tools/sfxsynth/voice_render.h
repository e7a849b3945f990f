// Renders one copy of a voice: waveform, vibrato, filters, envelope, volume, echo.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sfxsynth/copies.h"
#include "tools/sfxsynth/recipe.h"

namespace eng::sfx {

// Seconds the voice's echo rings on after the voice ends (until 60 dB down).
double echoTail(const Voice& voice);
// The envelope's gain at `time` seconds into a copy lasting `duration`.
double envelopeGain(const Envelope& envelope, double time, double duration);
// The copy's samples at `rate`, from its start to the end of its echo.
std::vector<double> renderCopy(const Voice& voice, const Copy& copy, int rate, uint32_t noiseSeed);

}  // namespace eng::sfx
