// Persistent integer values by string key: the game's saved progress and settings.
//     Prefs::shared().setInt("isHaveStickers0", 1);
//     int stickers = Prefs::shared().getInt("isHaveStickers0");
// Values live in one SQLite database (prefs.db in the user's preference folder by
// default) with a plain-text backup beside it (prefs.db.backup). Every write is
// committed and flushed to disk before the call returns, so a kill at any moment
// loses nothing already written. A damaged database is reported once, moved aside
// (prefs.db.damaged-<n>) and rebuilt from the backup; a missing or empty one is
// filled from the backup; a damaged backup gives what it can still read and is
// kept aside (prefs.db.backup.damaged-<n>) before it is rewritten. Each repair step
// leaves the old state or the repaired one, so a kill during repair loses nothing.
// A folder that cannot be written is reported once and values are kept in memory for the run.
// Where the platform needs a further step to make a write durable (a browser's IndexedDB), each
// write starts it; durable() says when every write so far has been confirmed.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/store_sync.h"
#include "engine/prefs/prefs_backup.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_types.h"

namespace eng {

// One preference store. Reads come from memory; writes go to memory, the database and the backup.
class Prefs {
public:
    // Not open yet: the first read or write opens the default location.
    Prefs();
    // Opens (creates, or repairs) the database at `path` at once.
    explicit Prefs(std::filesystem::path path);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The process-wide store: opens the default location on first use, unless open() points it elsewhere first.
    // Never destroyed, so other statics may still use it while the program exits (every write is already on disk).
    static Prefs& shared();
    // The organisation and application names for SDL_GetPrefPath; set them before the default location opens.
    static void setDefaultFolderNames(std::string org, std::string app);
    // prefs.db in the user's preference folder (SDL creates the folder); empty when the platform has none.
    static std::filesystem::path defaultPath();
    // Where the plain-text backup of the database at `database` lives.
    static std::filesystem::path backupPathFor(const std::filesystem::path& database);

    // Closes whatever is open, then opens (creates, or repairs) the database at `path`.
    void open(std::filesystem::path path);
    // open(defaultPath()), or memory only (reported once) when there is no preference folder.
    void openDefault();
    // Closes the database; the next read or write opens the default location. Syncs still running are not waited for.
    void close();

    // The value stored under `key`, or `fallback` when there is none.
    int getInt(std::string_view key, int fallback = 0);
    // Stores `value` under `key`, durably before returning. Any bytes make a key.
    void setInt(std::string_view key, int value);
    // Stores every value of `values` in one durable step: after a kill, all of them or none.
    void setInts(const PrefsValues& values);
    // True when a value is stored under `key` (a stored zero counts).
    bool hasKey(std::string_view key);
    // Removes the value under `key`, durably; a missing key is no error.
    void deleteKey(std::string_view key);
    // Removes every value, durably.
    void deleteAll();

    // The database file in use; empty before opening or without a preference folder.
    const std::filesystem::path& path() const { return path_; }
    // False while writes are kept only in memory (unwritable folder, failed write).
    bool persistent() const { return database_ != nullptr; }

    // Starts the platform's step that makes the writes so far durable, and reports its end.
    using Syncer = std::function<void(platform::StoreSynced)>;
    // Where writes are made durable: platform::syncStore unless a test gives a slower one.
    void syncWith(Syncer syncer);
    // Names the latest write so far, for durable(write) later; later writes do not delay its answer.
    uint64_t latestWrite() const { return durability_->asked; }
    // True once `write` and every write before it are durable (at once on a desktop); a failed
    // sync leaves it false (logged) until a later one succeeds.
    bool durable(uint64_t write) const { return durability_->confirmed >= write; }
    bool durable() const { return durable(latestWrite()); }

private:
    class OpenReport;

    void ensureOpen();
    void adopt(PrefsDatabase::Opened opened, const PrefsBackupRead& backup, OpenReport& report);
    void recover(const std::string& problem, const PrefsBackupRead& backup, OpenReport& report);
    void keepInMemory(const std::string& problem, const PrefsBackupRead& backup, OpenReport& report);
    void keepDamagedBackup(const PrefsBackupRead& backup, std::string_view then, OpenReport& report);
    void restore(const PrefsValues& values, OpenReport& report);
    void writeBackupWhileOpening(OpenReport& report);
    Failure moveAside(std::filesystem::path& aside);
    void keepOrDropDatabase(Failure failure);
    void saveBackup();
    void makeDurable();
    std::filesystem::path backupPath() const { return backupPathFor(path_); }

    std::filesystem::path path_;
    std::unique_ptr<PrefsDatabase> database_;
    PrefsValues values_;
    bool opened_ = false;
    bool backupWritable_ = false;

    // Syncs asked for and the latest confirmed; shared with the syncs still running, which may end after this store.
    struct Durability {
        uint64_t asked = 0;
        uint64_t confirmed = 0;
        bool failing = false;
    };
    std::shared_ptr<Durability> durability_ = std::make_shared<Durability>();
    Syncer syncer_ = platform::syncStore;
};

}  // namespace eng
