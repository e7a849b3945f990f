// A damaged database, a damaged backup and an unwritable folder: reported once, nothing lost, never a crash.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

#include "tests/engine/prefs/prefs_fixture.h"

namespace eng::prefs_test {
namespace {

// Keeps the file's size and replaces every byte. The fixed seed gives the same garbage in each
// run, so a failure can be repeated.
void overwriteWithGarbage(const fs::path& file) {
    std::mt19937 random(7);
    std::string garbage(fs::file_size(file), '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    writeFile(file, garbage);
}

void truncateToHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

// Scribbles over the last page (a page of values) and leaves the header alone.
void scribbleLastPage(const fs::path& file) {
    std::string bytes = readFile(file);
    // An SQLite file keeps its page size in bytes 16 and 17, high byte first: 0x10 and 0x00 give
    // 16 * 256 = 4096. The casts stop bytes from 0x80 up turning negative.
    size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    // With fewer pages the last one could be the header's own or hold no values, and the case
    // would test something else.
    ASSERT_GE(bytes.size(), 3 * pageSize) << "the sample should span several pages";
    std::mt19937 random(11);
    for (size_t i = bytes.size() - pageSize; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random());
    writeFile(file, bytes);
}

// Goes to the file through SQLite itself, behind the store's back. Callers close their Prefs
// first, so no other connection holds the file.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The result is a sound SQLite file, so only its content shows that it is not the store's.
void replaceWithForeignDatabase(const fs::path& file) {
    fs::remove(file);
    runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
}

// The prefs table and its rows stay intact, which is why a test without a backup can still expect
// every value.
void addForeignTable(const fs::path& file) { runSql(file, "CREATE TABLE extra (x);"); }
// The file stays sound and keeps its table; the missing values are what sets it apart from the
// backup.
void deleteRows(const fs::path& file) { runSql(file, "DELETE FROM prefs;"); }
void dropTable(const fs::path& file) { runSql(file, "DROP TABLE prefs;"); }
// Our table's name over columns of another shape, holding the same keys as text.
void otherSchema(const fs::path& file) {
    // CREATE TABLE AS copies the rows but not the key and checks of the original table. The detour
    // over "old" is needed because the new table takes the same name.
    runSql(file, "CREATE TABLE old AS SELECT key, CAST(value AS TEXT) AS value FROM prefs; DROP TABLE prefs; "
                 "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs SELECT * FROM old; DROP TABLE old;");
}
// Changes only a number in the database header; tables and rows stay as they were.
void otherSchemaVersion(const fs::path& file) { runSql(file, "PRAGMA user_version = 7;"); }
// Values of the wrong type past the table's checks: text, a real number, one too large for an int.
void wrongValueTypes(const fs::path& file) {
    runSql(file, "PRAGMA ignore_check_constraints = ON; UPDATE prefs SET value = 'seven' WHERE key = 'zero'; "
                 "UPDATE prefs SET value = 1.5 WHERE key = 'isHaveStickers0'; "
                 "UPDATE prefs SET value = 4294967296 WHERE key = 'highest';");
}
// SQLite opens a file of zero bytes as a new, empty database, so opening it gives no error.
void empty(const fs::path& file) { fs::resize_file(file, 0); }
void remove(const fs::path& file) { fs::remove(file); }

struct DatabaseDamage {
    const char* name;
    // Runs on the path of a closed database that was filled with the sample values.
    std::function<void(const fs::path&)> apply;
    bool movedAside;  // false when nothing is left to keep
};

// A file that holds something the store cannot use is moved aside. One that is sound but has lost
// its rows or table, is empty or is gone leaves no such copy.
const DatabaseDamage kDatabaseDamage[] = {
    {"garbage", overwriteWithGarbage, true},
    {"truncated to half", truncateToHalf, true},
    {"page scribbled over", scribbleLastPage, true},
    {"another program's database", replaceWithForeignDatabase, true},
    {"our table beside a stranger", addForeignTable, true},
    {"rows deleted", deleteRows, false},
    {"table dropped", dropTable, false},
    {"our table's name in another shape", otherSchema, true},
    {"another schema version", otherSchemaVersion, true},
    {"values of the wrong type", wrongValueTypes, true},
    {"emptied", empty, false},
    {"deleted", remove, false},
};

using PrefsDamageTest = PrefsFixture;

// For each kind of damage: fill a store, close it, spoil the database only, then open it again and
// expect the values from the backup.
TEST_F(PrefsDamageTest, DamagedDatabaseIsReportedOnceAndRestoredFromTheBackup) {
    const PrefsValues values = sampleValues();
    for (const DatabaseDamage& damage : kDatabaseDamage) {
        SCOPED_TRACE(damage.name);
        // A new folder for each case, so no copy or backup from the case before is found and the
        // numbering of the moved files starts at 1.
        fs::remove_all(folder);
        fs::create_directory(folder);
        reports.clear();
        {
            Prefs prefs(dbPath());
            store(prefs, values);
        }
        damage.apply(dbPath());

        Prefs prefs(dbPath());
        // Stops here on another count: one damage must give exactly one report, however many steps
        // the repair takes.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reportsNaming(dbPath().string()), 1);
        expectHolds(prefs, values);
        EXPECT_EQ(fs::exists(folder / "prefs.db.damaged-1"), damage.movedAside);
        EXPECT_TRUE(prefs.persistent());

        // The rebuilt store works and opens cleanly next time.
        prefs.setInt("after", 5);
        // Opening the path again reads from disk, so "after" must have been saved, and a repair
        // left unfinished would add a second report.
        prefs.open(dbPath());
        EXPECT_EQ(prefs.getInt("after"), 5);
        expectHolds(prefs, values);
        EXPECT_EQ(reports.size(), 1u);
    }
}

// With the database turned to garbage the backup is the only source, and here it is missing or
// incomplete. What its whole lines hold comes back and the rest is gone, still with a single
// report.
TEST_F(PrefsDamageTest, DamagedDatabaseWithoutAGoodBackupKeepsWhatTheBackupStillHolds) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoilBackup;
        std::optional<int> coins;  // what the store holds afterwards
    };
    // In the second backup "coins" has a whole line, while "stars" has no value and the end line
    // is missing.
    const Case cases[] = {
        {"backup missing", [](const fs::path& file) { fs::remove(file); }, std::nullopt},
        {"backup cut short", [](const fs::path& file) { writeFile(file, "prefs backup 1\ncoins\t1\nstars\t"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        fs::remove_all(folder);
        fs::create_directory(folder);
        {
            Prefs prefs(dbPath());
            prefs.setInt("coins", 1);
            prefs.setInt("stars", 12);
        }
        c.spoilBackup(backupPath());
        overwriteWithGarbage(dbPath());

        Prefs prefs(dbPath());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reportsNaming(dbPath().string()), 1);
        EXPECT_EQ(prefs.hasKey("coins"), c.coins.has_value());
        if (c.coins) EXPECT_EQ(prefs.getInt("coins"), *c.coins);
        EXPECT_FALSE(prefs.hasKey("stars"));  // its line was cut short
        // The store must take new values after such a loss and keep them over another opening.
        prefs.setInt("coins", 2);
        prefs.open(dbPath());
        EXPECT_EQ(prefs.getInt("coins"), 2);
        EXPECT_EQ(reports.size(), 1u);
    }
}

// The stranger's table makes the store refuse the file, yet its prefs table can still be read.
// With the backup removed, the values can only come from there.
TEST_F(PrefsDamageTest, WithoutABackupWhatTheDamagedFileStillHoldsIsKept) {
    const PrefsValues values = sampleValues();
    {
        Prefs prefs(dbPath());
        store(prefs, values);
    }
    fs::remove(backupPath());
    addForeignTable(dbPath());

    Prefs prefs(dbPath());
    EXPECT_EQ(reports.size(), 1u);
    expectHolds(prefs, values);
}

// The other way round: the database is sound, so its values count and the backup is written anew
// from them.
TEST_F(PrefsDamageTest, DamagedBackupBesideAGoodDatabaseIsKeptAsideAndRewritten) {
    // The second text gives 9 for a key that is 1 in the database, so taking values from the
    // damaged backup would show.
    const std::string damagedBackups[] = {
        "\x01\x02 not a backup at all",
        "prefs backup 1\nisHaveStickers0\t9\n",  // cut short: no end line
        "prefs backup 1\nisHaveStickers0\tnine\nend 1\n",
    };
    const PrefsValues values{{"isHaveStickers0", 1}, {"coins", 30}};
    {
        Prefs prefs(dbPath());
        store(prefs, values);
    }
    // The folder is not emptied between rounds, so the copies pile up and n follows their numbers:
    // damaged-1, damaged-2, damaged-3.
    for (int n = 1; const std::string& backup : damagedBackups) {
        SCOPED_TRACE(backup);
        reports.clear();
        writeFile(backupPath(), backup);

        Prefs prefs(dbPath());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reportsNaming(backupPath().string()), 1);
        expectHolds(prefs, values);
        EXPECT_EQ(parsePrefsBackup(readFile(backupPath())).values, values);
        fs::path aside = folder / ("prefs.db.backup.damaged-" + std::to_string(n++));
        EXPECT_EQ(readFile(aside), backup) << "the damaged backup is kept as it was";
    }
}

// A plain file stands where the parent folder should be, so creating it fails for root as well,
// without any change of permissions.
TEST_F(PrefsDamageTest, FolderThatCannotBeMadeKeepsValuesInMemory) {
    writeFile(folder / "file", "a file where a folder should be");
    fs::path path = folder / "file" / "prefs.db";

    Prefs prefs(path);
    EXPECT_FALSE(prefs.persistent());
    prefs.setInt("coins", 4);
    prefs.setInt("coins", 5);
    // Deleting, even a key that is not there, must work on values held in memory just as setting
    // does.
    prefs.deleteKey("nothing");
    prefs.deleteAll();
    prefs.setInt("stars", 6);
    EXPECT_EQ(prefs.getInt("stars"), 6);
    // One report in all, although the opening is followed by five changes that cannot be saved.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reportsNaming(path.string()), 1);
}

// NoUnprivilegedUser means that the checks proved nothing, so the caller skips the test and does
// not count it as passed.
enum class Checks { Ran, NoUnprivilegedUser };

// Runs `checks` as a user that file permissions bind: in this process, or for root in a child process
// that has handed `folder` to the unprivileged user "nobody" and become it. A failure in the child is
// printed there and fails the test here.
Checks runWherePermissionsBind(const fs::path& folder, const std::function<void()>& checks) {
    if (geteuid() != 0) {
        checks();
        return Checks::Ran;
    }
    constexpr uid_t kNobody = 65534;
    // The test's folder grants rights to its owner alone, so the new user has to own it and its
    // contents to read them at all.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return Checks::NoUnprivilegedUser;
    if (chown(folder.c_str(), kNobody, kNobody) != 0) return Checks::NoUnprivilegedUser;
    // Output still in the buffers would be copied by the fork and printed by both processes.
    fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        // The group goes first, since after setuid the process has no right to change it. Exit
        // code 3 tells the parent that the switch failed, apart from 1 for failed checks.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        // The child inherits the failures recorded so far. They are noted here so that only a
        // failure from the checks themselves gives code 1.
        bool failedBefore = ::testing::Test::HasFailure();
        checks();
        fflush(nullptr);
        // _exit leaves out the cleanup that belongs to the parent, and with it the flushing of
        // buffers, hence the fflush before it.
        _exit(!failedBefore && ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // If no child could be started or waited for, no result exists, and the test is skipped as
    // well.
    if (child < 0 || waitpid(child, &status, 0) != child) return Checks::NoUnprivilegedUser;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return Checks::NoUnprivilegedUser;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the checks failed as user nobody (above)";
    return Checks::Ran;
}

// Running as root, the checks run in a child process that has dropped its privileges.
TEST_F(PrefsDamageTest, ReadOnlyFolderKeepsValuesInMemory) {
    for (bool keepBackup : {true, false}) {
        SCOPED_TRACE(keepBackup ? "values from the backup" : "values from the database alone");
        reports.clear();
        // The round before took away the right to write, without which the owner cannot delete
        // what is in the folder. So the rights come back first.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
        fs::create_directory(folder);
        {
            Prefs prefs(dbPath());
            prefs.setInt("coins", 4);
        }
        // Without the backup the value 4 can only be read from the database in the read-only
        // folder.
        if (!keepBackup) fs::remove(backupPath());
        // Files can still be listed and opened, but none can be created, renamed or deleted here.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

        auto keepsValuesInMemory = [&] {
            // If a new file can be made, the permissions do not bind and the checks below would
            // mean nothing. The assertion leaves only this lambda, not the test.
            ASSERT_FALSE(std::ofstream(folder / "probe")) << "the folder should refuse new files";
            Prefs prefs(dbPath());
            EXPECT_FALSE(prefs.persistent());
            EXPECT_EQ(prefs.getInt("coins"), 4);
            prefs.setInt("coins", 5);
            prefs.setInt("stars", 1);
            EXPECT_EQ(prefs.getInt("coins"), 5);
            EXPECT_EQ(prefs.getInt("stars"), 1);
            // In a child process this is its own copy of the list, cleared before the fork, so the
            // single report comes from the opening above.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reportsNaming(dbPath().string()), 1);
        };
        // Skipping returns from the test, so the second round is left out too; it would meet the
        // same obstacle.
        if (runWherePermissionsBind(folder, keepsValuesInMemory) == Checks::NoUnprivilegedUser)
            GTEST_SKIP() << "running as root, and no unprivileged user to become";
    }
}

}  // namespace
}  // namespace eng::prefs_test
