// Language, preference folder and install id.
#include "engine/platform/platform_facts.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <random>

#include "engine/prefs/prefs.h"

namespace eng::platform {
namespace {

// Locale tags from the environment or from SDL are lowered, given '-' for '_', and matched by
// prefix and then by script or region. The writable folder is the one that holds the preference
// database. The install id is four random numbers kept in the preference store and printed as hex.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : out)
        if (c == '_') c = '-';
    return out;
}
}  // namespace

Language languageFromLocale(std::string_view locale) {
    std::string l = lower(locale);
    if (l.rfind("zh", 0) == 0) {
        // "zh_TW" arrives as "zh-tw" and counts as traditional; "zh-CN" and a bare "zh" match no
        // marker and count as simplified.
        bool traditional = l.find("hant") != std::string::npos || l.find("-tw") != std::string::npos ||
                           l.find("-hk") != std::string::npos || l.find("-mo") != std::string::npos;
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (l.rfind("en", 0) == 0) return Language::English;
    return Language::Other;
}

bool isChinese(Language language) {
    return language == Language::ChineseSimplified || language == Language::ChineseTraditional;
}

Language systemLanguage() {
    // An empty variable counts as unset, but an unknown language in it gives Other without asking
    // the system.
    if (const char* forced = std::getenv("GAME_LANGUAGE"); forced && *forced) return languageFromLocale(forced);
    Language result = Language::Other;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so this also covers an empty
        // list.
        if (locales[0].language) {
            std::string tag = locales[0].language;
            if (locales[0].country) tag += std::string("-") + locales[0].country;
            result = languageFromLocale(tag);
        }
        SDL_free(locales);
    }
    return result;
}

std::string prefFolder() {
    auto database = Prefs::defaultPath();
    return database.empty() ? std::string() : database.parent_path().string() + "/";
}

// Kept as four 32-bit values under "installId.0" to "installId.3", written in one step.
// A store holding only some of them (cut short by an older build) gets the missing
// parts made and written together at the next start.
std::string installId() {
    Prefs& prefs = Prefs::shared();
    PrefsValues missing;
    std::random_device device;
    for (int i = 0; i < 4; ++i) {
        std::string key = "installId." + std::to_string(i);
        if (!prefs.hasKey(key)) missing[key] = static_cast<int>(device());
    }
    prefs.setInts(missing);
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x",
                      static_cast<unsigned>(prefs.getInt("installId." + std::to_string(i))));
        id += part;
    }
    return id;
}

}  // namespace eng::platform
