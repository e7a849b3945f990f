// What a grown-up can change in the grown-ups' corner, kept in the preferences store. Each value
// is read from the store when it is used (reads come from memory), so a change counts at once
// and survives a restart. The defaults are the game as it always was: effects at full volume,
// no music, rewarded-video offers on, one tap on the home button goes home.
#pragma once

namespace game::grownups {

inline constexpr int kFullVolume = 100;  // volumes are whole percents, 0 to 100
inline constexpr int kVolumeStep = 25;

inline constexpr const char* kEffectsVolumeKey = "grownupsEffectsVolume";
inline constexpr const char* kMusicVolumeKey = "grownupsMusicVolume";
inline constexpr const char* kOffersKey = "grownupsOffers";
inline constexpr const char* kHomeSecondTapKey = "grownupsHomeSecondTap";

// Sound effects volume, 0 to 100 (default 100).
int EffectsVolume();
void SetEffectsVolume(int percent);
// Music volume on the title and in the shop, 0 to 100 (default 0: no music).
int MusicVolume();
void SetMusicVolume(int percent);
// The one check for every rewarded-video offer: false means no offer panel opens, no video is
// asked for and choices that a video would unlock stay locked (default true).
bool OffersOn();
void SetOffersOn(bool on);
// True when the home button asks for a second tap before it leaves the shop (default false).
bool HomeNeedsSecondTap();
void SetHomeNeedsSecondTap(bool on);
// Empties the sticker album in the store (every count to 0, in one durable step).
void ResetStickerAlbum();

}  // namespace game::grownups
