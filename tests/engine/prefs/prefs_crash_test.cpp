// A kill (SIGKILL) at every durable step of the store's start-up and repair loses no saved value.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/prefs/prefs_kill_hook.h"
#include "tests/engine/prefs/prefs_fixture.h"

namespace eng::prefs_test {
namespace {

void garbage(const fs::path& file) {
    std::mt19937 random(3);
    std::string bytes(fs::file_size(file), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    writeFile(file, bytes);
}

void addForeignTable(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE extra (x);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Cuts the backup in the middle of a value line.
void cutBackupShort(const fs::path& backup) {
    std::string text = readFile(backup);
    writeFile(backup, text.substr(0, text.size() / 2));
}

// A state the store starts from, and what every later start must find.
struct StartState {
    const char* name;
    std::function<void(const fs::path& database, const fs::path& backup)> spoil;
    // The values that survive the damage: all of them unless the backup lost some.
    std::function<PrefsValues(const PrefsValues& saved, const fs::path& backup)> survivors;
};

PrefsValues all(const PrefsValues& saved, const fs::path&) { return saved; }
PrefsValues whatTheBackupStillHolds(const PrefsValues&, const fs::path& backup) {
    return parsePrefsBackup(readFile(backup)).values;
}

const StartState kStartStates[] = {
    {"damaged database", [](const fs::path& db, const fs::path&) { garbage(db); }, all},
    {"missing database", [](const fs::path& db, const fs::path&) { fs::remove(db); }, all},
    {"emptied database", [](const fs::path& db, const fs::path&) { fs::resize_file(db, 0); }, all},
    {"damaged database, no backup",
     [](const fs::path& db, const fs::path& backup) {
         addForeignTable(db);
         fs::remove(backup);
     },
     all},
    {"damaged database and a backup cut short",
     [](const fs::path& db, const fs::path& backup) {
         garbage(db);
         cutBackupShort(backup);
     },
     whatTheBackupStillHolds},
    {"missing database and a backup cut short",
     [](const fs::path& db, const fs::path& backup) {
         fs::remove(db);
         cutBackupShort(backup);
     },
     whatTheBackupStillHolds},
    {"good database, backup cut short", [](const fs::path&, const fs::path& backup) { cutBackupShort(backup); }, all},
};

class PrefsCrashTest : public PrefsFixture {
protected:
    void prepare(const StartState& state, const PrefsValues& saved) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        {
            Prefs prefs(dbPath());
            store(prefs, saved);
        }
        state.spoil(dbPath(), backupPath());
    }

    // Opens the store in a child process that is killed just before durable step `k`.
    // True when it was killed; false when start-up ended before step `k`.
    static bool startKilledBeforeStep(const fs::path& database, int k) {
        pid_t child = ::fork();
        if (child == 0) {
            testHookKillBeforePrefsStep(k);
            { Prefs prefs(database); }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return true;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return false;
    }
};

TEST_F(PrefsCrashTest, KillAtEveryStepOfStartUpLosesNoSavedValue) {
    PrefsValues saved;
    for (int i = 0; i < 9; ++i) saved["isHaveStickers" + std::to_string(i)] = i * 3 + 1;
    saved["installId.0"] = -7;
    for (const StartState& state : kStartStates) {
        SCOPED_TRACE(state.name);
        prepare(state, saved);
        const PrefsValues survivors = state.survivors(saved, backupPath());
        ASSERT_FALSE(survivors.empty());
        int kills = 0;
        for (int k = 1; k < 200; ++k) {
            SCOPED_TRACE("killed before step " + std::to_string(k));
            prepare(state, saved);
            bool killed = startKilledBeforeStep(dbPath(), k);
            {
                Prefs prefs(dbPath());  // the next start repairs what the kill left
                expectHolds(prefs, survivors);
                EXPECT_TRUE(prefs.persistent());
            }
            reports.clear();
            Prefs prefs(dbPath());  // and the one after finds nothing left to repair
            expectHolds(prefs, survivors);
            EXPECT_EQ(reports.size(), 0u) << (reports.empty() ? "" : reports.front());
            if (!killed) break;
            ++kills;
        }
        EXPECT_GE(kills, 3) << "start-up should take several durable steps";
        std::printf("%s: killed at each of %d steps\n", state.name, kills);
    }
}

// Values written together (the install id's four parts) are all there after a kill, or none.
TEST_F(PrefsCrashTest, ValuesWrittenTogetherSurviveAKillAllOrNone) {
    const PrefsValues together{{"part.0", 1}, {"part.1", 2}, {"part.2", 3}, {"part.3", 4}};
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed before step " + std::to_string(k));
        fs::remove_all(folder);
        fs::create_directory(folder);
        { Prefs prefs(dbPath()); }
        pid_t child = ::fork();
        if (child == 0) {
            Prefs prefs(dbPath());
            testHookKillBeforePrefsStep(k);
            prefs.setInts(together);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        Prefs prefs(dbPath());
        int found = 0;
        for (const auto& [key, value] : together) found += prefs.getInt(key, -1) == value;
        EXPECT_TRUE(found == 0 || found == 4) << found << " of 4 parts";
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(found, 4);
            ASSERT_GE(k, 3);
            break;
        }
    }
}

}  // namespace
}  // namespace eng::prefs_test
