// The preference store: opening with damage recovery, and writes through to the database and the backup.
#include "engine/prefs/prefs.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <SDL_error.h>

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Reads are answered from a map in memory; a change goes to the map, then to the database, then to
// the backup file. Opening reads the backup, tries the database, and then adopts a healthy one,
// recovers from a damaged one, or carries on in memory when the disk cannot be used. A null
// database_ or a false backupWritable_ marks a store that has been given up, and later writes skip
// it. Access before an explicit open() opens the default path.
constexpr const char* kInMemory = "values are kept in memory for this run";

struct DefaultFolderNames {
    std::string org = "eng";
    std::string app = "game";
};

// The static inside the function is built on first use, so it is ready even for calls made while
// other globals are being set up.
DefaultFolderNames& defaultFolderNames() {
    static DefaultFolderNames names;
    return names;
}

// Appends to the file name itself and keeps its extension: "prefs.db" with ".backup" gives
// "prefs.db.backup".
fs::path withSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Makes the database's folder if it is missing; fails when it cannot be a folder.
Failure makeFolder(const fs::path& folder) {
    std::error_code error;
    // An empty folder means a bare file name in the working directory, so there is nothing to
    // make.
    if (folder.empty() || fs::is_directory(folder, error)) return {};
    if (fs::exists(folder, error)) return quoted(folder) + " is not a folder";
    fs::create_directories(folder, error);
    if (error) return "cannot create folder " + quoted(folder) + ": " + error.message();
    return {};
}

}  // namespace

// Gathers what opening found into one log line, so each problem is reported once.
class Prefs::OpenReport {
public:
    void add(log::Level level, std::string text) {
        // Relies on log::Level being ordered by severity: the joined line is logged at the gravest
        // level among its parts.
        level_ = std::max(level_, level);
        parts_.push_back(std::move(text));
    }
    void send() const {
        if (parts_.empty()) return;
        std::string line = "prefs: ";
        for (size_t i = 0; i < parts_.size(); ++i) line += (i ? "; " : "") + parts_[i];
        log::write(level_, line);
    }

private:
    log::Level level_ = log::Level::Message;
    std::vector<std::string> parts_;
};

Prefs::Prefs() = default;
Prefs::Prefs(fs::path path) { open(std::move(path)); }
Prefs::~Prefs() = default;

Prefs& Prefs::shared() {
    // Never deleted, so code that runs during static destruction at exit can still use it.
    static Prefs* prefs = new Prefs();
    return *prefs;
}

// The names are read when defaultPath() runs, so a store that is already open stays where it is.
// Call this before the first access to shared().
void Prefs::setDefaultFolderNames(std::string org, std::string app) {
    defaultFolderNames() = {std::move(org), std::move(app)};
}

fs::path Prefs::defaultPath() {
    const DefaultFolderNames& names = defaultFolderNames();
    char* folder = SDL_GetPrefPath(names.org.c_str(), names.app.c_str());
    // Null means SDL found or made no folder; the empty path tells openDefault() to work in
    // memory.
    if (!folder) return {};
    fs::path path = fs::path(std::string(folder)) / "prefs.db";
    SDL_free(folder);
    return path;
}

fs::path Prefs::backupPathFor(const fs::path& database) { return withSuffix(database, ".backup"); }

void Prefs::open(fs::path path) {
    close();
    // Set before anything can fail: a failed open still counts as open, or each later access would
    // try again through ensureOpen().
    opened_ = true;
    path_ = std::move(path);
    OpenReport report;
    // Read before the database is tried, because all three outcomes below may draw on it.
    PrefsBackupRead backup = readPrefsBackup(backupPath());
    if (Failure failure = makeFolder(path_.parent_path())) {
        keepInMemory(*failure, backup, report);
    } else {
        PrefsDatabase::Opened opened = PrefsDatabase::open(path_);
        switch (opened.state) {
            case PrefsDatabase::State::Ready: adopt(std::move(opened), backup, report); break;
            case PrefsDatabase::State::Damaged: recover(opened.problem, backup, report); break;
            case PrefsDatabase::State::Unavailable: keepInMemory(opened.problem, backup, report); break;
        }
    }
    report.send();
}

void Prefs::openDefault() {
    fs::path path = defaultPath();
    if (!path.empty()) return open(path);
    close();
    opened_ = true;
    // After close() there is no database and the backup is not writable, so from here on changes
    // reach the map alone.
    log::warning(std::string("prefs: there is no preference folder (") + SDL_GetError() + "); " + kInMemory);
}

void Prefs::close() {
    database_.reset();
    values_.clear();
    path_.clear();
    opened_ = false;
    backupWritable_ = false;
}

// A healthy database is the truth; the backup is brought in line with it. A database
// that came up empty (deleted or emptied file) takes its values from the backup.
void Prefs::adopt(PrefsDatabase::Opened opened, const PrefsBackupRead& backup, OpenReport& report) {
    database_ = std::move(opened.database);
    values_ = std::move(opened.values);
    backupWritable_ = true;
    bool backupGood = backup.state == PrefsBackupRead::State::Good;
    // Only a newly created database is filled from the backup. One that exists but holds no values
    // is taken at its word, so a deleteAll() is not undone at the next start.
    if (opened.created && backupGood && !backup.values.empty()) {
        report.add(log::Level::Warning, quoted(path_) + " was missing or empty; " +
                                            std::to_string(backup.values.size()) + " values restored from backup " +
                                            quoted(backupPath()));
        restore(backup.values, report);
    }
    if (backup.state == PrefsBackupRead::State::Damaged)
        report.add(log::Level::Warning, "backup " + quoted(backupPath()) + " is damaged (" + backup.problem +
                                            "); ignored and rewritten from the database");
    // After a restore the two are equal and nothing is written, as on a normal start. If the
    // database holds 12 values and the backup 11, the backup is rewritten with the 12.
    if (!backupGood || backup.values != values_) writeBackupWhileOpening(report);
}

// Values come from the backup, or from whatever the damaged file still gives when
// there is no good backup; the damaged file is kept aside for a closer look.
void Prefs::recover(const std::string& problem, const PrefsBackupRead& backup, OpenReport& report) {
    bool backupGood = backup.state == PrefsBackupRead::State::Good;
    // Salvage has to read the damaged file here, before moveAside() renames it.
    PrefsValues values = backupGood ? backup.values : PrefsDatabase::salvage(path_);
    std::string line = quoted(path_) + " is damaged (" + problem + ")";
    if (backup.state == PrefsBackupRead::State::Damaged)
        line += " and so is backup " + quoted(backupPath()) + " (" + backup.problem + ")";
    if (backup.state == PrefsBackupRead::State::Missing) line += " and there is no backup";

    fs::path aside;
    if (Failure failure = moveAside(aside)) {
        report.add(log::Level::Error, line + "; cannot move it aside (" + *failure + "); " + kInMemory);
        // Returns with database_ null and backupWritable_ still false from close(), so neither the
        // damaged file nor the backup is written during this run.
        values_ = std::move(values);
        return;
    }
    std::string source = backupGood ? "the backup" : "what the damaged file still held";
    report.add(log::Level::Error, line + "; moved to " + quoted(aside) + ", " + std::to_string(values.size()) +
                                      " values restored from " + source);
    PrefsDatabase::Opened fresh = PrefsDatabase::open(path_);
    database_ = std::move(fresh.database);
    if (!database_) report.add(log::Level::Error, "cannot make a new database (" + fresh.problem + "); " + kInMemory);
    // Set even when no new database could be made: the values then still reach the disk through
    // the backup, and a later opening that creates a database can restore them.
    backupWritable_ = true;
    restore(values, report);
    writeBackupWhileOpening(report);
}

void Prefs::keepInMemory(const std::string& problem, const PrefsBackupRead& backup, OpenReport& report) {
    values_ = backup.state == PrefsBackupRead::State::Good ? backup.values : PrefsDatabase::salvage(path_);
    // Leaves the backup on disk as it was, even when values change during the run.
    backupWritable_ = false;
    report.add(log::Level::Warning, "cannot write " + quoted(path_) + " (" + problem + "); " + kInMemory);
}

void Prefs::restore(const PrefsValues& values, OpenReport& report) {
    values_ = values;
    if (!database_) return;
    if (Failure failure = database_->replaceAll(values_)) {
        report.add(log::Level::Error, "cannot write " + quoted(path_) + " (" + *failure + "); " + kInMemory);
        // values_ keeps the restored values; dropping the database makes later changes skip it.
        database_.reset();
    }
}

void Prefs::writeBackupWhileOpening(OpenReport& report) {
    if (Failure failure = writePrefsBackup(backupPath(), values_)) {
        report.add(log::Level::Warning, "cannot keep backup " + quoted(backupPath()) + " (" + *failure + ")");
        backupWritable_ = false;
    }
}

// Renames the database to <name>.damaged-<n>, taking its write-ahead log along: a
// stale log left behind would be replayed into the new database.
Failure Prefs::moveAside(fs::path& aside) {
    std::error_code error;
    for (int n = 1; n <= 1000; ++n) {
        aside = withSuffix(path_, ".damaged-" + std::to_string(n));
        // Both names must be free, so that an old log never ends up beside another database. If
        // .damaged-1 is taken, .damaged-2 is tried.
        if (!fs::exists(aside, error) && !fs::exists(withSuffix(aside, "-wal"), error)) break;
    }
    fs::rename(path_, aside, error);
    if (error) return error.message();
    fs::path log = withSuffix(path_, "-wal");
    if (fs::exists(log, error)) fs::rename(log, withSuffix(aside, "-wal"), error);
    // A log that could not be renamed is deleted, giving up its contents to keep it away from the
    // new database.
    if (fs::exists(log, error)) fs::remove(log, error);
    fs::remove(withSuffix(path_, "-shm"), error);
    // Judged by whether the log is still there, not by the error code, which the calls above
    // overwrite.
    if (fs::exists(log, error)) return "cannot move " + quoted(log) + " away";
    return {};
}

void Prefs::ensureOpen() {
    if (!opened_) openDefault();
}

// One failed write gives up the database until the next open(); the new value stays in the map,
// and the caller still goes on to saveBackup().
void Prefs::keepOrDropDatabase(Failure failure) {
    if (!failure) return;
    log::error("prefs: writing " + quoted(path_) + " failed (" + *failure + "); " + kInMemory);
    database_.reset();
}

void Prefs::saveBackup() {
    if (!backupWritable_) return;
    // Writes the whole map at each change, not just the key that changed.
    if (Failure failure = writePrefsBackup(backupPath(), values_)) {
        log::warning("prefs: cannot keep backup " + quoted(backupPath()) + " (" + *failure + ") for the rest of this run");
        backupWritable_ = false;
    }
}

int Prefs::getInt(std::string_view key, int fallback) {
    ensureOpen();
    // A missing key gives the fallback without storing it, so hasKey() stays false.
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Prefs::hasKey(std::string_view key) {
    ensureOpen();
    return values_.contains(key);
}

void Prefs::setInt(std::string_view key, int value) {
    ensureOpen();
    auto it = values_.find(key);
    // Setting the value a key already has costs no disk write.
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    if (database_) keepOrDropDatabase(database_->set(key, value));
    saveBackup();
}

void Prefs::deleteKey(std::string_view key) {
    ensureOpen();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (database_) keepOrDropDatabase(database_->remove(key));
    saveBackup();
}

void Prefs::deleteAll() {
    ensureOpen();
    // With no values there is nothing to clear, so neither file is touched.
    if (values_.empty()) return;
    values_.clear();
    if (database_) keepOrDropDatabase(database_->clear());
    saveBackup();
}

}  // namespace eng
