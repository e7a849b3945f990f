// Opening, checking, reading and writing the preference database.
#include "engine/prefs/prefs_database.h"

#include <algorithm>
#include <climits>

#include "engine/prefs/prefs_kill_hook.h"
#include "engine/prefs/sqlite_statement.h"

namespace eng {
namespace {

// Compared word for word with what the file holds: anything else is not our database.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    "key TEXT PRIMARY KEY NOT NULL CHECK (typeof(key) = 'text'), "
    "value INTEGER NOT NULL CHECK (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    ") WITHOUT ROWID";
// Written by createWith and compared for equality by checkSchema, so changing this number, or the
// table text above, makes existing files count as Damaged.
constexpr int kSchemaVersion = 1;

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, SQLITE_CORRUPT.
bool isDamage(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A row as we write it: a text key and an integer value that fits an int.
bool isWellFormedRow(const SqliteStatement& rows) {
    // The types are checked first because SQLite converts on reading: a text value such as "abc"
    // would come back as the integer 0.
    if (rows.columnType(0) != SQLITE_TEXT || rows.columnType(1) != SQLITE_INTEGER) return false;
    // Read as 64 bits so that 2147483648 is seen as out of range instead of wrapping to a negative
    // int.
    int64_t value = rows.columnInt(1);
    return value >= INT_MIN && value <= INT_MAX;
}

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// Adds every well-formed row it can read to `values`; false when the table cannot be read at all.
bool readWellFormedRows(const std::string& name, int flags, PrefsValues& values) {
    sqlite3* raw = nullptr;
    // The result needs no check of its own: after a failed open the prepare below fails too, and
    // the function returns false.
    sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    SqliteStatement rows(db.get(), "SELECT key, value FROM prefs");
    if (rows.result() != SQLITE_OK) return false;
    // A read error ends this loop just as the last row does, and the rows gathered before it are
    // kept.
    while (rows.step())
        if (isWellFormedRow(rows)) values.emplace(rows.columnText(0), static_cast<int>(rows.columnInt(1)));
    return true;
}

// Opens the file as if nothing could change it: no lock and no shared-memory file, so a
// write-ahead-log database opens even in a read-only folder (its unmerged log is skipped).
std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // In a URI, '%' starts an escape, '?' the parameters and '#' a fragment, so these must be
    // encoded to stay part of the file name: "a#1.db" becomes "file:a%231.db?immutable=1".
    for (char c : path.string()) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri + "?immutable=1";
}

}  // namespace

PrefsDatabase::PrefsDatabase(sqlite3* db) : db_(db) {}

PrefsDatabase::~PrefsDatabase() {
    // Members are destroyed only after this body, so without these resets sqlite3_close_v2 would
    // find live statements and put off the real close until they were finalized.
    upsert_.reset();
    remove_.reset();
    clear_.reset();
    sqlite3_close_v2(db_);
}

PrefsDatabase::Opened PrefsDatabase::open(const std::filesystem::path& path, const PrefsValues& valuesIfNew) {
    sqlite3* raw = nullptr;
    int result = sqlite3_open_v2(path.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(raw));  // closes `raw` even when opening failed
    Opened opened;
    bool empty = false;
    // Each step runs only if the ones before it found no trouble. The schema check comes before
    // useDurableLog because switching the journal mode writes to the file, and a database that is
    // not ours should be refused unchanged.
    Check trouble = database->troubleFrom(result);
    if (!trouble) trouble = database->checkPages();
    if (!trouble) trouble = database->checkSchema(empty);
    if (!trouble) trouble = database->useDurableLog();
    // createWith prepares the write statements itself, since they cannot compile until the table
    // exists; a file that already has the table only needs prepareWrites.
    if (!trouble && empty) trouble = database->createWith(valuesIfNew);
    if (!trouble && !empty) trouble = database->prepareWrites();
    if (!trouble) trouble = database->loadValues(opened.values);
    if (trouble) {
        opened.state = trouble->state;
        opened.problem = trouble->text;
        // loadValues may have added rows before it met a bad one. Returning also destroys
        // `database`, which closes the connection.
        opened.values.clear();
        return opened;
    }
    opened.state = State::Ready;
    opened.created = empty;
    opened.database = std::move(database);
    return opened;
}

PrefsValues PrefsDatabase::salvage(const std::filesystem::path& path) {
    PrefsValues values;
    // The ordinary open comes first because it also sees the write-ahead log. The second attempt
    // starts with `values` still empty, as false is returned before a row is added.
    if (!readWellFormedRows(path.string(), SQLITE_OPEN_READONLY, values))
        readWellFormedRows(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values);
    return values;
}

PrefsDatabase::Check PrefsDatabase::troubleFrom(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW) return {};
    std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
    // Errors other than damage, such as a locked file, become Unavailable, so that a sound
    // database is not replaced.
    return Trouble{isDamage(result) ? State::Damaged : State::Unavailable, text};
}

PrefsDatabase::Check PrefsDatabase::checkPages() {
    SqliteStatement check(db_, "PRAGMA quick_check");
    if (check.result() != SQLITE_OK) return troubleFrom(check.result());
    if (!check.step()) return troubleFrom(check.result());
    // The first row is enough: a sound file gives the single row "ok", otherwise the row describes
    // a problem.
    std::string verdict = check.columnText(0);
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the report stays one log line
    if (verdict != "ok") return Trouble{State::Damaged, "failed its check: " + verdict};
    return {};
}

PrefsDatabase::Check PrefsDatabase::checkSchema(bool& empty) {
    SqliteStatement objects(db_, "SELECT type, name, sql FROM sqlite_master");
    int count = 0;
    bool ours = false;
    while (objects.step()) {
        ++count;
        // Overwritten for each object, which is enough because a count other than 1 is refused
        // below. A WITHOUT ROWID table has no separate entry for its primary key index, so our
        // file lists exactly one object.
        ours = objects.columnText(0) == "table" && objects.columnText(1) == "prefs" &&
               objects.columnText(2) == kCreateTable;
    }
    // Must come before `empty` is set: a read error also ends the loop, and a count of 0 would
    // then pass for a new file.
    if (Check trouble = troubleFrom(objects.result())) return trouble;
    empty = count == 0;
    if (empty) return {};
    if (count != 1 || !ours) return Trouble{State::Damaged, "its tables are not preferences"};

    SqliteStatement version(db_, "PRAGMA user_version");
    if (!version.step()) return troubleFrom(version.result());
    if (version.columnInt(0) != kSchemaVersion)
        return Trouble{State::Damaged, "unknown schema version " + std::to_string(version.columnInt(0))};
    return {};
}

PrefsDatabase::Check PrefsDatabase::useDurableLog() {
    // SQLite may open a write-protected file read-only even when asked for read and write, so a
    // successful open does not prove that writes will work.
    if (sqlite3_db_readonly(db_, "main") == 1) return Trouble{State::Unavailable, "the file is read-only"};
    prefsDurableStep();  // switching a new file to the log writes its header
    SqliteStatement mode(db_, "PRAGMA journal_mode = WAL");
    if (!mode.step()) return troubleFrom(mode.result());
    std::string journal = mode.columnText(0);
    if (journal != "wal") return Trouble{State::Unavailable, "cannot keep a write-ahead log (journal " + journal + ")"};
    // The setting belongs to the connection, so it is made on each open. In this mode FULL syncs
    // the log at every commit; NORMAL could lose the latest commits in a power cut.
    if (Failure failure = exec("PRAGMA synchronous = FULL")) return Trouble{State::Unavailable, *failure};
    return {};
}

// The table, its version and the first values are one transaction: a kill before the
// commit leaves a file with no table, which the next start fills again.
PrefsDatabase::Check PrefsDatabase::createWith(const PrefsValues& values) {
    std::string begin = std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; PRAGMA user_version = " +
                        std::to_string(kSchemaVersion) + ";";
    Failure failure = exec(begin.c_str());
    if (!failure) {
        // Runs inside the open transaction, where the new table is already visible to this
        // connection.
        if (Check trouble = prepareWrites()) failure = trouble->text;
    }
    for (auto it = values.begin(); !failure && it != values.end(); ++it) failure = set(it->first, it->second);
    if (!failure) failure = exec("COMMIT");
    if (failure) {
        // Its own result is ignored so that the first failure stays the reported reason.
        exec("ROLLBACK");
        return Trouble{State::Unavailable, "cannot create the table: " + *failure};
    }
    return {};
}

PrefsDatabase::Check PrefsDatabase::loadValues(PrefsValues& values) {
    SqliteStatement rows(db_, "SELECT key, value FROM prefs");
    while (rows.step()) {
        // One bad row condemns the whole file here, while salvage skips such rows and keeps the
        // rest.
        if (!isWellFormedRow(rows)) return Trouble{State::Damaged, "a row is not a key with a whole number"};
        values.emplace(rows.columnText(0), static_cast<int>(rows.columnInt(1)));
    }
    return troubleFrom(rows.result());
}

PrefsDatabase::Check PrefsDatabase::prepareWrites() {
    upsert_ = std::make_unique<SqliteStatement>(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    remove_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM prefs WHERE key = ?1");
    clear_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM prefs");
    for (auto* statement : {upsert_.get(), remove_.get(), clear_.get()})
        if (Check trouble = troubleFrom(statement->result())) return trouble;
    return {};
}

Failure PrefsDatabase::runWrite(SqliteStatement& statement) {
    prefsDurableStep();
    bool done = statement.run();
    // Without the reset SQLite would refuse the next bind on this statement. It also drops the old
    // parameters.
    statement.reset();
    if (!done) return std::string(sqlite3_errmsg(db_));
    return {};
}

Failure PrefsDatabase::exec(const char* sql) {
    prefsDurableStep();
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return {};
    // The message is copied before sqlite3_free releases it; freeing null does nothing.
    std::string text = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    return text;
}

// Commits by itself when no transaction is open; between BEGIN and COMMIT it joins that
// transaction, which createWith and inOneTransaction rely on.
Failure PrefsDatabase::set(std::string_view key, int value) {
    upsert_->bind(1, key);
    upsert_->bind(2, int64_t{value});
    return runWrite(*upsert_);
}

// Deleting a key that is not there still runs to SQLITE_DONE, so it counts as success.
Failure PrefsDatabase::remove(std::string_view key) {
    remove_->bind(1, key);
    return runWrite(*remove_);
}

Failure PrefsDatabase::clear() { return runWrite(*clear_); }

Failure PrefsDatabase::setAll(const PrefsValues& values) { return inOneTransaction(false, values); }

// With a = 1 and b = 2 stored, replaceAll({b: 3}) leaves only b = 3, while setAll({b: 3}) keeps a
// = 1 as well.
Failure PrefsDatabase::replaceAll(const PrefsValues& values) { return inOneTransaction(true, values); }

Failure PrefsDatabase::inOneTransaction(bool clearFirst, const PrefsValues& values) {
    Failure failure = exec("BEGIN IMMEDIATE");
    // Clearing inside the transaction means a kill before the commit leaves the old values in
    // place. An empty map then simply empties the table.
    if (!failure && clearFirst) failure = clear();
    for (auto it = values.begin(); !failure && it != values.end(); ++it) failure = set(it->first, it->second);
    if (!failure) failure = exec("COMMIT");
    // Without this a failed write would leave the transaction open, and the next BEGIN would fail.
    if (failure) exec("ROLLBACK");
    return failure;
}

}  // namespace eng
