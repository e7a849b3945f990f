// Grown-ups' settings in the preferences store.
#include "game/core/grownup_settings.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/core/model.h"
#include "game/core/save_controler.h"

namespace game::grownups {
namespace {

eng::Prefs& store() { return eng::Prefs::shared(); }

// Applied on both reading and writing, so a stored 130 reads as 100 and a stored -5 as 0.
int percent(int value) { return std::clamp(value, 0, kFullVolume); }

}  // namespace

int EffectsVolume() { return percent(store().getInt(kEffectsVolumeKey, kFullVolume)); }
void SetEffectsVolume(int value) { store().setInt(kEffectsVolumeKey, percent(value)); }

// With the default of 0, BackgroundMusic::WantedVolume is 0 and the source stays stopped.
int MusicVolume() { return percent(store().getInt(kMusicVolumeKey, 0)); }
void SetMusicVolume(int value) { store().setInt(kMusicVolumeKey, percent(value)); }

bool OffersOn() { return store().getInt(kOffersKey, 1) != 0; }
void SetOffersOn(bool on) { store().setInt(kOffersKey, on ? 1 : 0); }

bool HomeNeedsSecondTap() { return store().getInt(kHomeSecondTapKey, 0) != 0; }
void SetHomeNeedsSecondTap(bool on) { store().setInt(kHomeSecondTapKey, on ? 1 : 0); }

// Changes the store only; a Model that is already loaded keeps its counts. The keys come from
// KeyFor, the same ones SaveControler::Load reads.
void ResetStickerAlbum() {
    eng::PrefsValues zeros;
    for (int i = 0; i < kStickerCount; ++i) zeros[SaveControler::KeyFor(i)] = 0;
    store().setInts(zeros);
}

}  // namespace game::grownups
