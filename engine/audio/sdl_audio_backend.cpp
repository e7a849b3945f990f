// SdlAudioBackend: the device, its callback and the locking around the mixer.
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <span>

#include "engine/base/log.h"

namespace eng {
namespace {

// Plays clips on an SDL audio device by feeding a voice mixer from SDL's callback. open() starts
// the audio subsystem and the device, whose actual rate and channel count then decide how
// loadClip() converts each file. Sources are found through sources_, which the callback does not
// touch; mixer_ is shared with it, so the device lock is taken before each call into the mixer
// from outside the callback. The destructor closes the device before it gives up the subsystem and
// the process-wide flag.
bool g_deviceHeld = false;  // one device backend per process

// A clip converted to the device's layout.
class DeviceClip final : public Clip {
public:
    DeviceClip(std::string path, SamplesPtr samples) : Clip(std::move(path)), samples_(std::move(samples)) {}
    const SamplesPtr& samples() const { return samples_; }

private:
    SamplesPtr samples_;
};

// Holds the device's lock, which SDL also holds while the callback runs.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
    if (g_deviceHeld) {
        error = "the audio device is already held by another device backend";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    if (!backend->openDevice(error)) {
        // The destructor returns early while device_ is 0, so the SDL_InitSubSystem above has to
        // be balanced here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Set only once the device is open, so a failed open() can be tried again.
    g_deviceHeld = true;
    return backend;
}

bool SdlAudioBackend::openDevice(std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;  // the mixer's format: SDL converts if the device wants another
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // Rate, channel count and buffer size may come back different from those asked for; the format
    // may not, which lets fill() treat the stream as int16_t.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                      SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        error = std::string("the audio device could not be opened: ") + SDL_GetError();
        return false;
    }
    layout_ = {got.freq, got.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;  // never opened: open() has undone its own set-up
    // The callback reaches mixer_ through the raw pointer in userdata, so the device must close
    // here, while the members still exist.
    SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceHeld = false;
}

void SDLCALL SdlAudioBackend::fill(void* backend, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioBackend*>(backend);
    // The length arrives in bytes: 1024 stereo frames are 4096 bytes, so 2048 samples. mix()
    // overwrites each one, so the stream needs no clearing first.
    self->mixer_.mix(std::span(reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)));
}

ClipPtr SdlAudioBackend::loadClip(const std::string& resourcePath, const std::string& filePath) {
    std::string error;
    SamplesPtr samples = loadWavSamples(filePath, layout_, error);
    if (!samples) {
        log::warning("sound clip " + filePath + " could not be decoded: " + error);
        return nullptr;
    }
    return std::make_shared<DeviceClip>(resourcePath, std::move(samples));
}

void SdlAudioBackend::playVoice(const Clip& clip, float volume) {
    SamplesPtr samples = samplesOf(clip);
    if (!samples) return;
    DeviceLock lock(device_);
    // The voice holds its own share of the samples, so they outlive the clip if it is freed
    // mid-sound.
    mixer_.play(std::move(samples), volume);
}

void SdlAudioBackend::startSource(SourceId id, const Clip& clip, float volume, bool loop) {
    // Replacing the map entry alone would leave the old voice held, and a looping one sounding
    // with no id to stop it.
    stopSource(id);
    SamplesPtr samples = samplesOf(clip);
    if (!samples) return;
    DeviceLock lock(device_);
    sources_[id] = mixer_.hold(std::move(samples), volume, loop);
}

void SdlAudioBackend::stopSource(SourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    DeviceLock lock(device_);
    mixer_.release(it->second);
    // A released voice can be handed to another sound, so a leftover entry would let this id
    // change or silence that one.
    sources_.erase(it);
}

void SdlAudioBackend::setSourceVolume(SourceId id, float volume) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    DeviceLock lock(device_);
    mixer_.setVolume(it->second, volume);
}

bool SdlAudioBackend::sourcePlaying(SourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end()) return false;
    DeviceLock lock(device_);
    // A source that played to its end keeps its entry and its held voice until stopSource(), so
    // the answer cannot come from a later sound in the same slot.
    return mixer_.playing(it->second);
}

int SdlAudioBackend::voiceCount() const {
    DeviceLock lock(device_);
    return mixer_.voiceCount();
}

int SdlAudioBackend::playingVoices() const {
    DeviceLock lock(device_);
    return mixer_.playingVoices();
}

SamplesPtr SdlAudioBackend::samplesOf(const Clip& clip) const {
    auto* own = dynamic_cast<const DeviceClip*>(&clip);
    if (!own) {
        log::error("sound clip " + clip.path() + " was not loaded by the device backend");
        return nullptr;
    }
    return own->samples();
}

}  // namespace eng
