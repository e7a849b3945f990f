// The preference store's reads and writes, persistence across reopening, durability and odd keys.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/prefs/prefs_fixture.h"

namespace eng::prefs_test {
namespace {

using PrefsStoreTest = PrefsFixture;

// Opening a path with no database and no backup is a normal first run: the store is persistent and
// nothing is reported. A missing key reads as 0 unless the caller passes another fallback.
TEST_F(PrefsStoreTest, MissingKeyReadsAsTheFallback) {
    Prefs prefs(dbPath());
    EXPECT_FALSE(prefs.hasKey("never"));
    EXPECT_EQ(prefs.getInt("never"), 0);
    EXPECT_EQ(prefs.getInt("never", 7), 7);
    EXPECT_TRUE(prefs.persistent());
    EXPECT_TRUE(reports.empty());
}

TEST_F(PrefsStoreTest, SetOverwriteAndDelete) {
    Prefs prefs(dbPath());
    prefs.setInt("coins", 3);
    EXPECT_TRUE(prefs.hasKey("coins"));
    // The fallback differs from the stored value, so a lookup that missed the key would return -1
    // and fail.
    EXPECT_EQ(prefs.getInt("coins", -1), 3);

    prefs.setInt("coins", -5);
    EXPECT_EQ(prefs.getInt("coins"), -5);

    prefs.setInt("stars", 0);
    EXPECT_TRUE(prefs.hasKey("stars"));  // a stored zero is not a missing key

    prefs.deleteKey("coins");
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_EQ(prefs.getInt("coins", 9), 9);
    prefs.deleteKey("coins");  // deleting a missing key is harmless
    EXPECT_TRUE(prefs.hasKey("stars"));

    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("stars"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(PrefsStoreTest, ValuesSurviveClosingAndReopening) {
    // The scope's end closes the store. Besides the sample values it leaves two traps: a key that
    // was deleted again, and "zero", which passes through 99 before returning to the 0 that
    // sampleValues expects.
    PrefsValues values = sampleValues();
    {
        Prefs prefs(dbPath());
        store(prefs, values);
        prefs.setInt("gone", 1);
        prefs.deleteKey("gone");
        prefs.setInt("zero", 99);
        prefs.setInt("zero", 0);
    }
    Prefs prefs(dbPath());
    expectHolds(prefs, values);
    EXPECT_FALSE(prefs.hasKey("gone"));

    // After the reopening the store must stay empty: the old values may not return from the
    // backup, and an emptied database is not reported as damage.
    prefs.deleteAll();
    prefs.open(dbPath());
    EXPECT_FALSE(prefs.hasKey("isHaveStickers0"));
    EXPECT_TRUE(reports.empty());
}

// A kill leaves the files as they are on disk: copy them while the store is still open.
TEST_F(PrefsStoreTest, EveryWriteIsOnDiskWhenTheCallReturns) {
    Prefs prefs(dbPath());
    prefs.setInt("first", 1);
    prefs.setInt("second", 2);
    prefs.setInt("first", 3);

    fs::path killed = folder / "killed";
    fs::create_directory(killed);
    // SQLite in write-ahead mode keeps recent commits in the "-wal" file until they are moved into
    // the main one, so a copy of the main file alone could miss the last writes.
    for (const char* suffix : {"", "-wal"}) {
        fs::path file = dbPath();
        file += suffix;
        if (fs::exists(file)) fs::copy_file(file, killed / file.filename());
    }
    // Opens the copies while the first store is still open, so no closing step has had a chance to
    // finish the writes. The 3 also shows that the later write to "first" won.
    Prefs afterKill(killed / "prefs.db");
    EXPECT_EQ(afterKill.getInt("first"), 3);
    EXPECT_EQ(afterKill.getInt("second"), 2);
}

// Quotes, spaces, line breaks, control bytes, SQL and Chinese: the key is data, never SQL text.
TEST_F(PrefsStoreTest, OddKeysRoundTripThroughTheDatabaseAndTheBackup) {
    // The key with a zero byte needs its length spelled out (4 + 1 + 4 = 9), or the string would
    // end at "zero". The empty key is a key like the others.
    const PrefsValues keys{
        {"isHaveStickers0", 1},
        {"it's", 2},
        {"贴纸\n1", 3},
        {"say \"hi\" twice", 4},
        {"tab\there\\back\\slash\r\n", 5},
        {std::string("zero\0byte", 9), 6},
        {"'); DROP TABLE prefs; --", 7},
        {"", 8},
    };
    {
        Prefs prefs(dbPath());
        store(prefs, keys);
    }
    Prefs fromDatabase(dbPath());
    expectHolds(fromDatabase, keys);
    // The file is overwritten next, so the store has to let go of it first.
    fromDatabase.close();

    // The database can no longer supply any key, so the values checked below must have come
    // through the backup's escaping.
    writeFile(dbPath(), "this is not a database, it is a shopping list");
    Prefs fromBackup(dbPath());
    EXPECT_EQ(reports.size(), 1u);
    expectHolds(fromBackup, keys);
}

TEST_F(PrefsStoreTest, SharedStoreCanBePointedAtAnotherFile) {
    // The shared store outlives this test, so it is pointed at files in the test's folder and
    // closed at the end, before the fixture removes that folder.
    Prefs& shared = Prefs::shared();
    shared.open(folder / "a.db");
    shared.setInt("level", 4);
    EXPECT_EQ(shared.path(), folder / "a.db");

    shared.open(folder / "b.db");
    // Values belong to the file, not to the object: nothing from a.db may remain in memory after
    // the switch.
    EXPECT_FALSE(shared.hasKey("level"));

    shared.open(folder / "a.db");
    EXPECT_EQ(shared.getInt("level"), 4);
    shared.close();
}

// SDL finds the user's preference folder through XDG_DATA_HOME on Linux.
TEST_F(PrefsStoreTest, FirstUseOpensTheUsersPreferenceFolder) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. `previous` is afterwards
    // only tested for null, which tells an unset variable from an empty one.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    Prefs::setDefaultFolderNames("Test Org", "Test App");
    fs::path expected = folder / "Test Org" / "Test App" / "prefs.db";
    bool underFolder = Prefs::defaultPath() == expected;
    if (underFolder) {
        // No path is given and open is not called; the first setInt has to open the default path.
        Prefs prefs;
        prefs.setInt("coins", 2);
        EXPECT_EQ(prefs.path(), expected);
        // A second store reads the file while the first is still open, so the value must already
        // be on disk.
        Prefs reopened(expected);
        EXPECT_EQ(reopened.getInt("coins"), 2);
    }
    // The variable is restored before the skip, because GTEST_SKIP returns from the test at once.
    if (previous) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (!underFolder) GTEST_SKIP() << "this platform does not take the preference folder from XDG_DATA_HOME";
}

}  // namespace
}  // namespace eng::prefs_test
