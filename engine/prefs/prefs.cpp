// The preference store: opening with damage recovery, and writes through to the database and the backup.
#include "engine/prefs/prefs.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <SDL_error.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/prefs_kill_hook.h"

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

// The first free "<file>.damaged-<n>" (its log file free too), for keeping a damaged file for a closer look.
fs::path freeAsidePath(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int n = 1; n <= 1000; ++n) {
        aside = withSuffix(file, ".damaged-" + std::to_string(n));
        if (!fs::exists(aside, error) && !fs::exists(withSuffix(aside, "-wal"), error)) break;
    }
    return aside;
}

// Copies a damaged backup aside (renames it when it cannot be read), before it is rewritten.
Failure keepAside(const fs::path& file, fs::path& aside) {
    aside = freeAsidePath(file);
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in && !in.bad()) return writeFileAtomically(aside, bytes);
    std::error_code error;
    prefsDurableStep();
    fs::rename(file, aside, error);
    if (error) return error.message();
    return {};
}

// What a damaged database and its backup still give: a good backup is the truth; otherwise
// the rows still readable from the database, with the backup's readable lines for the rest.
PrefsValues recoverableValues(const fs::path& database, const PrefsBackupRead& backup) {
    if (backup.state == PrefsBackupRead::State::Good) return backup.values;
    PrefsValues values = PrefsDatabase::salvage(database);
    values.insert(backup.values.begin(), backup.values.end());  // keeps the database's value for a shared key
    return values;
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
    opened_ = true;
    path_ = std::move(path);
    OpenReport report;
    PrefsBackupRead backup = readPrefsBackup(backupPath());
    if (Failure failure = makeFolder(path_.parent_path())) {
        keepInMemory(*failure, backup, report);
    } else {
        PrefsDatabase::Opened opened = PrefsDatabase::open(path_, backup.values);
        switch (opened.state) {
            case PrefsDatabase::State::Ready: adopt(std::move(opened), backup, report); break;
            case PrefsDatabase::State::Damaged: recover(opened.problem, backup, report); break;
            case PrefsDatabase::State::Unavailable: keepInMemory(opened.problem, backup, report); break;
        }
    }
    report.send();
    makeDurable();  // a repair or a first database is kept too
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
    durability_ = std::make_shared<Durability>();  // syncs still running for the closed file count no more
}

// A healthy database is the truth and the backup is brought in line with it. A
// database with no values (deleted, emptied, or cut short while being made) takes
// them from the backup, whatever it can still read of it.
void Prefs::adopt(PrefsDatabase::Opened opened, const PrefsBackupRead& backup, OpenReport& report) {
    database_ = std::move(opened.database);
    values_ = std::move(opened.values);
    backupWritable_ = true;
    bool backupGood = backup.state == PrefsBackupRead::State::Good;
    bool fromBackup = opened.created ? !values_.empty() : values_.empty() && !backup.values.empty();
    if (fromBackup) {
        report.add(log::Level::Warning, quoted(path_) + " was missing or empty; " +
                                            std::to_string(backup.values.size()) + " values restored from backup " +
                                            quoted(backupPath()));
        if (!opened.created) restore(backup.values, report);
    }
    if (backup.state == PrefsBackupRead::State::Damaged) keepDamagedBackup(backup, "rewritten from the database", report);
    if (!backupGood || backup.values != values_) writeBackupWhileOpening(report);
}

// Values come from the backup, or from whatever the damaged file (and a damaged backup)
// still give. They reach the backup before the damaged file is moved aside and a new
// one is made with them in one transaction, so a kill at any step loses none of them.
void Prefs::recover(const std::string& problem, const PrefsBackupRead& backup, OpenReport& report) {
    bool backupGood = backup.state == PrefsBackupRead::State::Good;
    values_ = recoverableValues(path_, backup);
    std::string line = quoted(path_) + " is damaged (" + problem + ")";
    if (backup.state == PrefsBackupRead::State::Missing) line += " and there is no backup";
    std::string source = backupGood ? "the backup" : "what the damaged files still held";
    backupWritable_ = true;
    if (backup.state == PrefsBackupRead::State::Damaged) keepDamagedBackup(backup, "rewritten", report);
    if (!backupGood) writeBackupWhileOpening(report);

    fs::path aside;
    if (Failure failure = moveAside(aside)) {
        report.add(log::Level::Error, line + "; cannot move it aside (" + *failure + "); " + kInMemory);
        return;
    }
    report.add(log::Level::Error, line + "; moved to " + quoted(aside) + ", " + std::to_string(values_.size()) +
                                      " values restored from " + source);
    PrefsDatabase::Opened fresh = PrefsDatabase::open(path_, values_);
    database_ = std::move(fresh.database);
    if (!database_) report.add(log::Level::Error, "cannot make a new database (" + fresh.problem + "); " + kInMemory);
    else if (fresh.values != values_) restore(values_, report);
}

void Prefs::keepInMemory(const std::string& problem, const PrefsBackupRead& backup, OpenReport& report) {
    values_ = recoverableValues(path_, backup);
    backupWritable_ = false;
    report.add(log::Level::Warning, "cannot write " + quoted(path_) + " (" + problem + "); " + kInMemory);
}

void Prefs::keepDamagedBackup(const PrefsBackupRead& backup, std::string_view then, OpenReport& report) {
    fs::path aside;
    std::string line = "backup " + quoted(backupPath()) + " is damaged (" + backup.problem + "); " +
                       std::to_string(backup.values.size()) + " values still read from it";
    if (Failure failure = keepAside(backupPath(), aside)) {
        report.add(log::Level::Warning, line + "; cannot keep it aside (" + *failure + "), so it is not rewritten");
        backupWritable_ = false;
        return;
    }
    report.add(log::Level::Warning, line + "; kept at " + quoted(aside) + " and " + std::string(then));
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
    if (!backupWritable_) return;
    if (Failure failure = writePrefsBackup(backupPath(), values_)) {
        report.add(log::Level::Warning, "cannot keep backup " + quoted(backupPath()) + " (" + *failure + ")");
        backupWritable_ = false;
    }
}

// Renames the database to <name>.damaged-<n>, taking its write-ahead log along: a
// stale log left behind would be replayed into the new database.
Failure Prefs::moveAside(fs::path& aside) {
    std::error_code error;
    aside = freeAsidePath(path_);
    prefsDurableStep();
    fs::rename(path_, aside, error);
    if (error) return error.message();
    fs::path log = withSuffix(path_, "-wal");
    prefsDurableStep();
    if (fs::exists(log, error)) fs::rename(log, withSuffix(aside, "-wal"), error);
    if (fs::exists(log, error)) fs::remove(log, error);
    fs::remove(withSuffix(path_, "-shm"), error);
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

void Prefs::syncWith(Syncer syncer) { syncer_ = std::move(syncer); }

// A sync covers every write made before it was asked for, so its confirmation covers them all.
void Prefs::makeDurable() {
    uint64_t sync = ++durability_->asked;
    std::weak_ptr<Durability> state = durability_;
    syncer_([state, sync](bool durable) {
        std::shared_ptr<Durability> d = state.lock();
        if (!d) return;
        if (!durable) {
            if (!d->failing) log::error("prefs: the platform could not make the latest writes durable");
            d->failing = true;
            return;
        }
        d->failing = false;
        d->confirmed = std::max(d->confirmed, sync);
    });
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
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    if (database_) keepOrDropDatabase(database_->set(key, value));
    saveBackup();
    makeDurable();
}

void Prefs::setInts(const PrefsValues& values) {
    ensureOpen();
    PrefsValues changed;
    for (const auto& [key, value] : values) {
        auto it = values_.find(key);
        if (it == values_.end() || it->second != value) changed.insert({key, value});
    }
    if (changed.empty()) return;
    for (const auto& [key, value] : changed) values_.insert_or_assign(key, value);
    if (database_) keepOrDropDatabase(database_->setAll(changed));
    saveBackup();
    makeDurable();
}

void Prefs::deleteKey(std::string_view key) {
    ensureOpen();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (database_) keepOrDropDatabase(database_->remove(key));
    saveBackup();
    makeDurable();
}

void Prefs::deleteAll() {
    ensureOpen();
    if (values_.empty()) return;
    values_.clear();
    if (database_) keepOrDropDatabase(database_->clear());
    saveBackup();
    makeDurable();
}

}  // namespace eng
