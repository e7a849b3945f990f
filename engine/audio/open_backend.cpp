// Device first, recording backend as the fallback.
#include "engine/audio/open_backend.h"

#include "engine/audio/recording_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/base/log.h"

namespace eng {

std::unique_ptr<AudioBackend> openAudioBackend() {
    std::string error;
    if (auto device = SdlAudioBackend::open(error)) return device;
    log::warning(error + "; sound is recorded, not played");
    return std::make_unique<RecordingBackend>();
}

}  // namespace eng
