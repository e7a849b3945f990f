// The plain-text backup of the preference values, so that a damaged database loses nothing.
// It sits beside the database, one value a line:
//     prefs backup 1
//     <escaped key>\t<value>
//     end <number of values>
// Keys escape backslash, tab, line breaks and other control bytes; UTF-8 passes through.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_types.h"

namespace eng {

// The key as it is written in the backup: no raw tab, line break or control byte.
std::string escapePrefsKey(std::string_view key);
// The key back from its escaped text; nothing when the text holds a bad escape or a raw control byte.
std::optional<std::string> unescapePrefsKey(std::string_view text);

// The whole backup file text for `values`.
std::string formatPrefsBackup(const PrefsValues& values);

// A backup file as read: missing, good (with its values) or damaged (with the reason
// and the values of its whole, well-formed lines).
struct PrefsBackupRead {
    enum class State { Missing, Good, Damaged };
    State state = State::Missing;
    PrefsValues values;
    std::string problem;  // why it is damaged or unreadable
};

// Reads backup text; anything that is not exactly what formatPrefsBackup writes is
// damaged, and keeps the values it can still read (a file cut short keeps its whole lines).
PrefsBackupRead parsePrefsBackup(std::string_view text);
// Reads the backup file at `path`; a file that cannot be read counts as damaged.
PrefsBackupRead readPrefsBackup(const std::filesystem::path& path);
// Replaces the backup file at `path` atomically and durably.
Failure writePrefsBackup(const std::filesystem::path& path, const PrefsValues& values);

}  // namespace eng
