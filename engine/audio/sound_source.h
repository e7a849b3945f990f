// A sound player on a node, looping by default (the shop floor's footsteps).
// It plays its clip on a channel of its own; it stops when stopped, disabled
// or destroyed, and starts again when re-enabled if disabling stopped it.
// Its volume is kept across stop and start. Starts and stops are recorded as
// "sound" events {name, volume, action: "start" | "stop"}.
#pragma once

#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class SoundSource : public Component {
    ENG_COMPONENT(SoundSource)
public:
    std::string clip;  // resource path, "AudioAsstes/Steps"
    float volume = 1.0f;  // 0..1
    bool loop = true;
    bool playOnStart = false;

    ~SoundSource() override;

    void fields(Fields& f) override {
        f("clip", clip);
        f("volume", volume);
        f("loop", loop);
        f("playOnStart", playOnStart);
    }

    // Starts the clip unless it is playing already; a missing clip stays silent.
    // Only an active and enabled source plays.
    void play();
    // Silences it; nothing happens when it is not playing.
    void stop();
    bool isPlaying() const;
    // Sets the volume (0..1), at once when playing and for every later start.
    void setVolume(float v);

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void recordAction(const char* action);

    SourceId source_ = 0;
    bool resumeOnEnable_ = false;
};

}  // namespace eng
