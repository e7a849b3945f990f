// Chooses the backend at start-up: the audio device when there is one,
// otherwise the recording backend, so a machine without sound still runs.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace eng {

// The device backend (SdlAudioBackend), or a RecordingBackend (with one log line) when the device cannot be opened.
std::unique_ptr<AudioBackend> openAudioBackend();

}  // namespace eng
