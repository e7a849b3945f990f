// Facts about the device the game runs on: the system language, the folder
// for writable data and a random install id (never a hardware identifier).
#pragma once

#include <string>
#include <string_view>

namespace eng::platform {

enum class Language { Other, English, ChineseSimplified, ChineseTraditional };

// The user's first preferred language as SDL reports it (GAME_LANGUAGE overrides, e.g. "zh-CN").
Language systemLanguage();
// Maps a locale such as "zh_CN", "zh-Hant-TW" or "en-GB" to a language.
Language languageFromLocale(std::string_view locale);
bool isChinese(Language language);

// The folder for the preferences store and other writable data (ends with '/';
// empty when the platform has none). The game names it with Prefs::setDefaultFolderNames.
std::string prefFolder();

// A random 128-bit id made on first use and kept in the preferences store, as 32 hex digits.
std::string installId();

}  // namespace eng::platform
