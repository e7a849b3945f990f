// The music player: the source kept in step with the music volume setting.
#include "game/core/background_music.h"

#include "game/core/grownup_settings.h"

namespace game {

float BackgroundMusic::WantedVolume() const {
    if (paused_) return 0;
    return fullVolume * static_cast<float>(grownups::MusicVolume()) / grownups::kFullVolume;
}

void BackgroundMusic::onAppPause(bool paused) {
    paused_ = paused;
    Follow();
}

void BackgroundMusic::Follow() {
    eng::SoundSource* music = source.get();
    if (!music) return;
    float volume = WantedVolume();
    if (volume <= 0) {
        music->stop();  // nothing happens when it is not playing
        return;
    }
    if (music->volume != volume) music->setVolume(volume);
    music->play();  // nothing happens when it plays already
}

}  // namespace game
