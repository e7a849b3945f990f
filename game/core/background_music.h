// The music of the title and the shop: a looping source that follows the grown-ups' music
// volume (grownup_settings.h) every frame, so a change in the corner is heard at once. At 0, the
// default, nothing plays and nothing is recorded. The first player built becomes persistent and
// keeps the tune going from the title into the shop and back; the next scene's own player
// removes itself. It plays on under panels and is silent while the app is in the background.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/fields.h"
#include "game/core/singleton_mono.h"

namespace game {

class BackgroundMusic final : public SingletonMono<BackgroundMusic> {
    ENG_COMPONENT(BackgroundMusic)
public:
    eng::Handle<eng::SoundSource> source;  // the looping tune
    float fullVolume = 0.35f;              // the source's volume at 100 %: under the effects

    void fields(eng::Fields& f) override {
        f.required("source", source);
        f("fullVolume", fullVolume);
    }

    void onStart() override { Follow(); }
    void onFrame(float) override { Follow(); }
    void onAppPause(bool paused) override;

    // The source's volume for the setting now; 0 while the app is in the background.
    float WantedVolume() const;

private:
    // Starts, stops or turns the source to the wanted volume.
    void Follow();

    bool paused_ = false;
};

}  // namespace game
