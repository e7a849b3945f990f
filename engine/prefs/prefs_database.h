// The SQLite side of the preference store: one table of keys and integer values.
// It is checked for damage when opened, and every write is its own durable transaction.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_types.h"

struct sqlite3;

namespace eng {

class SqliteStatement;

// An open, checked preference database in write-ahead-log mode with full syncing,
// so each write is on disk when it returns. Main thread only.
class PrefsDatabase {
public:
    enum class State {
        Ready,        // checked and open for writing
        Damaged,      // not a database, corrupt, or not our schema: replace it
        Unavailable,  // cannot be opened for writing (folder or file read-only, locked, disk error)
    };
    // What opening found. `database` and `values` are set only when Ready.
    struct Opened {
        State state = State::Unavailable;
        std::string problem;
        std::unique_ptr<PrefsDatabase> database;
        PrefsValues values;
        bool created = false;  // the file had no table yet (new, or emptied): it holds `valuesIfNew`
    };

    // Opens or creates the database at `path` and checks its pages and schema. A file
    // without the table (new, emptied, or cut short before its first commit) gets the
    // table and `valuesIfNew` in one transaction, so it is never left empty but valid.
    static Opened open(const std::filesystem::path& path, const PrefsValues& valuesIfNew = {});
    // Every well-formed row still readable from a damaged or read-only database, read without writing.
    static PrefsValues salvage(const std::filesystem::path& path);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Each write below is one committed transaction, on disk when it returns.
    Failure set(std::string_view key, int value);
    // Stores several values in one transaction: all of them or none.
    Failure setAll(const PrefsValues& values);
    Failure remove(std::string_view key);
    Failure clear();
    // Replaces every value in one transaction (used to rebuild from a backup).
    Failure replaceAll(const PrefsValues& values);

private:
    explicit PrefsDatabase(sqlite3* db);
    // Why opening stopped: the state it leaves the database in and the reason.
    struct Trouble {
        State state;
        std::string text;
    };
    using Check = std::optional<Trouble>;

    Check troubleFrom(int result) const;
    Check checkPages();
    Check checkSchema(bool& empty);
    Check useDurableLog();
    Check createWith(const PrefsValues& values);
    Check loadValues(PrefsValues& values);
    Check prepareWrites();
    Failure runWrite(SqliteStatement& statement);
    Failure inOneTransaction(bool clearFirst, const PrefsValues& values);
    Failure exec(const char* sql);

    sqlite3* db_;
    std::unique_ptr<SqliteStatement> upsert_;
    std::unique_ptr<SqliteStatement> remove_;
    std::unique_ptr<SqliteStatement> clear_;
};

}  // namespace eng
