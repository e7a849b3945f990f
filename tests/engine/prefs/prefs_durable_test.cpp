// The store's durable step: each write asks the platform for one, and the store counts as durable
// only once a sync asked for after its latest write has been confirmed. A failed sync is reported
// and keeps it not durable until a later one succeeds; an answer after the store is gone is harmless.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/engine/prefs/prefs_fixture.h"

namespace eng::prefs_test {
namespace {

class PrefsDurableTest : public PrefsFixture {
protected:
    // A platform whose syncs end only when the test answers them, in the order they were asked.
    Prefs::Syncer heldSyncs() {
        return [this](platform::StoreSynced done) { held.push_back(std::move(done)); };
    }
    void answer(size_t sync, bool durable) { held.at(sync)(durable); }

    std::vector<platform::StoreSynced> held;
};

TEST_F(PrefsDurableTest, OnADesktopEveryWriteIsDurableWhenTheCallReturns) {
    Prefs prefs(dbPath());
    for (auto write : {+[](Prefs& p) { p.setInt("a", 1); }, +[](Prefs& p) { p.setInts({{"b", 2}, {"c", 3}}); },
                       +[](Prefs& p) { p.deleteKey("a"); }, +[](Prefs& p) { p.deleteAll(); }}) {
        write(prefs);
        EXPECT_TRUE(prefs.durable());
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(PrefsDurableTest, AWriteIsDurableOnlyOnceASyncAskedAfterItIsConfirmed) {
    Prefs prefs(dbPath());
    prefs.syncWith(heldSyncs());
    prefs.setInt("isHaveStickers4", 1);  // sync 0
    EXPECT_FALSE(prefs.durable());
    prefs.setInt("isHaveStickers5", 1);  // sync 1
    answer(0, true);
    EXPECT_FALSE(prefs.durable()) << "the first sync does not cover the second write";
    answer(1, true);
    EXPECT_TRUE(prefs.durable());

    prefs.setInt("isHaveStickers4", 2);  // sync 2
    prefs.setInt("isHaveStickers6", 1);  // sync 3
    answer(3, true);
    EXPECT_TRUE(prefs.durable()) << "the latest sync covers every write before it";
    answer(2, true);  // a late answer of an earlier sync changes nothing
    EXPECT_TRUE(prefs.durable());
    EXPECT_TRUE(reports.empty());
}

TEST_F(PrefsDurableTest, AWriteNamedEarlierIsDurableWhileLaterWritesAreStillBeingSynced) {
    Prefs prefs(dbPath());
    prefs.syncWith(heldSyncs());
    prefs.setInt("isHaveStickers7", 1);  // sync 0
    const uint64_t sticker = prefs.latestWrite();
    prefs.setInt("other", 1);  // sync 1
    EXPECT_FALSE(prefs.durable(sticker));
    answer(0, true);
    EXPECT_TRUE(prefs.durable(sticker)) << "later writes do not hold back the sticker's answer";
    EXPECT_FALSE(prefs.durable());
}

TEST_F(PrefsDurableTest, AFailedSyncIsReportedOnceAndALaterSuccessMakesTheStoreDurable) {
    Prefs prefs(dbPath());
    prefs.syncWith(heldSyncs());
    prefs.setInt("isHaveStickers1", 1);
    prefs.setInt("isHaveStickers2", 1);
    answer(0, false);
    answer(1, false);
    EXPECT_FALSE(prefs.durable());
    EXPECT_EQ(reportsNaming("could not make the latest writes durable"), 1);
    EXPECT_EQ(prefs.getInt("isHaveStickers2"), 1) << "the value is still read back";
    prefs.setInt("isHaveStickers3", 1);
    answer(2, true);
    EXPECT_TRUE(prefs.durable());
}

TEST_F(PrefsDurableTest, ASyncEndingAfterTheStoreIsGoneDoesNothing) {
    auto prefs = std::make_unique<Prefs>(dbPath());
    prefs->syncWith(heldSyncs());
    prefs->setInt("isHaveStickers0", 1);
    prefs.reset();
    answer(0, true);
    answer(0, false);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace eng::prefs_test
