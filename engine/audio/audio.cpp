// The sound service: clip cache, voices, sources and "sound" events.
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/recording_backend.h"
#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"

namespace eng {

// Looks up each requested clip through clip() first, and a clip that loaded goes on to the backend
// as a one-shot voice or as a source with a new id. Volumes pass through checkedVolume() on the
// way, so the backend gets 0..1. Later source calls go by id, with 0 standing for no source.
Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() : backend_(std::make_unique<RecordingBackend>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Clips go first, while the backend that made them still exists. lastSource_ is not reset, so
    // an id kept from the old backend cannot name a source started on the new one.
    clips_.clear();
    clipLoads_ = 0;
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
}

void Audio::playOneShot(std::string_view clipPath, float volume) {
    const Clip* found = clip(clipPath);
    if (!found) return;
    volume = checkedVolume(volume);
    backend_->playVoice(*found, volume);
    if (World* world = World::current()) world->record("sound", {{"name", found->path()}, {"volume", volume}});
}

SourceId Audio::startSource(std::string_view clipPath, float volume, bool loop) {
    const Clip* found = clip(clipPath);
    if (!found) return 0;
    SourceId id = ++lastSource_;
    backend_->startSource(id, *found, checkedVolume(volume), loop);
    return id;
}

void Audio::stopSource(SourceId id) {
    if (id) backend_->stopSource(id);
}

void Audio::setSourceVolume(SourceId id, float volume) {
    if (id) backend_->setSourceVolume(id, checkedVolume(volume));
}

bool Audio::sourcePlaying(SourceId id) const { return id && backend_->sourcePlaying(id); }

const Clip* Audio::clip(std::string_view clipPath) {
    if (auto it = clips_.find(clipPath); it != clips_.end()) return it->second.get();
    ClipPtr loaded;
    if (auto file = ResourceStore::instance().soundFile(clipPath))
        loaded = backend_->loadClip(std::string(clipPath), *file);
    else
        log::warning("sound clip \"" + std::string(clipPath) + "\" is missing; it stays silent");
    if (loaded) ++clipLoads_;
    return clips_.emplace(std::string(clipPath), std::move(loaded)).first->second.get();
}

float checkedVolume(float volume) {
    if (volume >= 0.0f && volume <= 1.0f) return volume;
    log::warning("sound volume " + std::to_string(volume) + " is outside 0..1; clamped");
    // NaN fails both comparisons above and std::clamp would pass it through, so it becomes 0 here;
    // 1.5 becomes 1 and -0.2 becomes 0.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace eng
