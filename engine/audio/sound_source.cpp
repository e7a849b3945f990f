// SoundSource: a node's source in the sound service, tied to its lifecycle.
#include "engine/audio/sound_source.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eng {

// Holds at most one source id and drives it from the component's lifecycle; 0 means there is none.
// The lifecycle hooks go through play() and stop(), which also record the events. onDisable()
// remembers in resumeOnEnable_ whether the source was sounding, and onEnable() uses that once.
SoundSource::~SoundSource() { Audio::instance().stopSource(source_); }

void SoundSource::play() {
    if (isPlaying()) return;
    if (!isActiveAndEnabled()) {
        log::warning("SoundSource on " + node().path() + " is not active; play() does nothing");
        return;
    }
    if (clip.empty()) {
        log::warning("SoundSource on " + node().path() + " has no clip");
        return;
    }
    volume = checkedVolume(volume);
    Audio::instance().stopSource(source_);  // frees the channel of a clip that ended by itself
    source_ = Audio::instance().startSource(clip, volume, loop);
    if (source_) recordAction("start");
}

void SoundSource::stop() {
    // Read before the source is silenced, so that a "stop" event is recorded only if something was
    // sounding.
    bool wasPlaying = isPlaying();
    Audio::instance().stopSource(source_);
    source_ = 0;
    if (wasPlaying) recordAction("stop");
}

bool SoundSource::isPlaying() const { return Audio::instance().sourcePlaying(source_); }

void SoundSource::setVolume(float v) {
    volume = checkedVolume(v);
    Audio::instance().setSourceVolume(source_, volume);
}

void SoundSource::onStart() {
    if (playOnStart) play();
}

void SoundSource::onEnable() {
    // Clears the flag while reading it, so one disable leads to at most one resume.
    if (std::exchange(resumeOnEnable_, false)) play();
}

void SoundSource::onDisable() {
    // Must come before stop(), after which isPlaying() is false.
    resumeOnEnable_ = isPlaying();
    stop();
}

void SoundSource::onDestroy() {
    resumeOnEnable_ = false;
    stop();
}

void SoundSource::recordAction(const char* action) {
    world().record("sound", {{"name", clip}, {"volume", volume}, {"action", action}});
}

}  // namespace eng
