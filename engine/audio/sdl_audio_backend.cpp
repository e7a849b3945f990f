// SDL_mixer device, channels and chunks.
#include "engine/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {

bool g_deviceHeld = false;  // SDL_mixer has one device per process

// A clip decoded into the device's format.
class MixerClip final : public Clip {
public:
    MixerClip(std::string path, Mix_Chunk* chunk) : Clip(std::move(path)), chunk_(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(chunk_); }  // also halts any channel still playing it
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open(std::string& error) {
    if (g_deviceHeld) {
        error = "the audio device is already held by another mixer backend";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    // OGG decoding is optional: without it only WAV clips play (each failure is logged at load).
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("the audio device could not be opened: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::MixerBackend() {
    g_deviceHeld = true;
    heldBySource_.assign(Mix_AllocateChannels(kStartChannels), false);
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceHeld = false;
}

ClipPtr MixerBackend::loadClip(const std::string& resourcePath, const std::string& filePath) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(filePath.c_str(), "rb"), 1);
    if (!chunk) {
        log::warning("sound clip " + filePath + " could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixerClip>(resourcePath, chunk);
}

void MixerBackend::playVoice(const Clip& clip, float volume) { playOn(freeChannel(), clip, volume, false); }

void MixerBackend::startSource(SourceId id, const Clip& clip, float volume, bool loop) {
    stopSource(id);
    int channel = freeChannel();
    if (!playOn(channel, clip, volume, loop)) return;
    heldBySource_[channel] = true;
    sources_[id] = channel;
}

void MixerBackend::stopSource(SourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Mix_HaltChannel(it->second);
    heldBySource_[it->second] = false;
    sources_.erase(it);
}

void MixerBackend::setSourceVolume(SourceId id, float volume) {
    if (auto it = sources_.find(id); it != sources_.end()) Mix_Volume(it->second, mixerVolume(volume));
}

bool MixerBackend::sourcePlaying(SourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && Mix_Playing(it->second) != 0;
}

int MixerBackend::playingChannels() const { return Mix_Playing(-1); }

int MixerBackend::freeChannel() {
    for (int channel = 0; channel < channelCount(); ++channel)
        if (!heldBySource_[channel] && !Mix_Playing(channel)) return channel;
    int first = channelCount();
    int grown = Mix_AllocateChannels(first * 2);
    if (grown <= first) {
        log::warning(std::string("no more mixing channels: ") + Mix_GetError());
        return -1;
    }
    heldBySource_.resize(grown, false);
    return first;
}

bool MixerBackend::playOn(int channel, const Clip& clip, float volume, bool loop) {
    if (channel < 0) return false;
    auto* mixerClip = dynamic_cast<const MixerClip*>(&clip);
    if (!mixerClip) {
        log::error("sound clip " + clip.path() + " was not loaded by the mixer backend");
        return false;
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, mixerClip->chunk(), loop ? -1 : 0) < 0) {
        log::warning("sound clip " + clip.path() + " could not be played: " + Mix_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
