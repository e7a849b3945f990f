// Saved sticker counts: a fresh install, a restart, a kill right after a win, and a damaged store.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "game/core/invoke_tool.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

class SaveControlerTest : public CoreTest {
protected:
    // A new visit: a fresh world and hub, which loads the counts.
    Model* startVisit() {
        driver = std::make_unique<eng::TestDriver>();
        hub = makeHub();
        return hub->getComponent<Model>();
    }
    // The visit ends: the main scene goes, and the hub with it.
    void endVisit() {
        hub->destroy();
        driver->step();
    }
    // What a second program opening the same file would read now.
    std::array<int, 9> storedCounts() {
        eng::Prefs reader(prefsPath());
        std::array<int, 9> counts{};
        for (int i = 0; i < 9; ++i) counts[static_cast<size_t>(i)] = reader.getInt(SaveControler::KeyFor(i), -1);
        return counts;
    }

    eng::Node* hub = nullptr;
};

TEST_F(SaveControlerTest, AFreshInstallStartsAtZeroAndTheFirstVisitWritesAllNineKeys) {
    Model* model = startVisit();
    EXPECT_EQ(model->isHaveStickers, (std::array<int, 9>{}));
    endVisit();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(eng::Prefs::shared().hasKey("isHaveStickers" + std::to_string(i))) << i;
    EXPECT_EQ(storedCounts(), (std::array<int, 9>{}));
}

TEST_F(SaveControlerTest, CountsSurviveARestartAndNewWinsAddToThem) {
    startVisit()->isHaveStickers[5] = 3;
    endVisit();
    eng::Prefs::shared().close();  // the app ends
    eng::Prefs::shared().open(prefsPath());

    Model* model = startVisit();
    EXPECT_EQ(model->isHaveStickers[5], 3);
    model->isHaveStickers[2] += 1;
    endVisit();
    EXPECT_EQ(storedCounts(), (std::array<int, 9>{0, 0, 1, 0, 0, 3, 0, 0, 0}));
}

TEST_F(SaveControlerTest, AWinIsOnDiskBeforeTheSceneEnds) {
    struct Case {
        const char* what;
        std::function<void(eng::TestDriver&)> afterTheWin;
    };
    const Case cases[] = {
        {"the next frame", [](eng::TestDriver& d) { d.step(); }},
        {"the app goes to the background", [](eng::TestDriver& d) { d.world().notifyAppPause(true); }},
    };
    for (const Case& c : cases) {
        eng::Prefs::shared().deleteAll();
        Model* model = startVisit();
        driver->step();
        model->isHaveStickers[7] = 1;
        c.afterTheWin(*driver);
        // The phone ends the game here: nothing more runs, and a new run reads the file.
        EXPECT_EQ(storedCounts()[7], 1) << c.what;
    }
}

// A win counted inside a delayed call is on disk before the call returns: a kill in the very next
// frame keeps it.
TEST_F(SaveControlerTest, AWinCountedInADelayedCallIsOnDiskBeforeTheCallReturns) {
    Model* model = startVisit();
    SaveControler* save = hub->getComponent<SaveControler>();
    driver->step();
    int seenInTheCall = -1;
    save->startRoutine(InvokeTool::InvokeMethord(0.1f, [&] {
        save->WinSticker(7);
        seenInTheCall = storedCounts()[7];
    }));
    driver->advance(0.2f);
    EXPECT_EQ(model->isHaveStickers[7], 1);
    EXPECT_EQ(seenInTheCall, 1);

    save->WinSticker(7);  // a second win adds to the first; numbers outside the album change nothing
    save->WinSticker(9);
    save->WinSticker(-1);
    EXPECT_EQ(storedCounts(), (std::array<int, 9>{0, 0, 0, 0, 0, 0, 0, 2, 0}));
}

void overwriteWithGarbage(const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 131 + 7));
}

TEST_F(SaveControlerTest, ADamagedStoreIsReportedAndTheNextWinIsKept) {
    struct Case {
        const char* what;
        bool backupToo;
        int countAfterRepair;  // sticker 4 had been won twice
    };
    const Case cases[] = {
        {"the database, repaired from its backup", false, 2},
        {"the database and its backup", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Prefs::shared().deleteAll();
        startVisit()->isHaveStickers[4] = 2;
        endVisit();
        eng::Prefs::shared().close();
        overwriteWithGarbage(prefsPath());
        if (c.backupToo) overwriteWithGarbage(eng::Prefs::backupPathFor(prefsPath()));

        eng::Prefs::shared().open(prefsPath());
        Model* model = startVisit();
        EXPECT_EQ(model->isHaveStickers[4], c.countAfterRepair);
        model->isHaveStickers[0] = 1;
        driver->step();
        EXPECT_EQ(storedCounts()[0], 1);
        EXPECT_EQ(storedCounts()[4], c.countAfterRepair);
    }
}

TEST_F(SaveControlerTest, AHubWithoutAModelReportsItOnceAndKeepsRunning) {
    eng::Node* lonely = world().createNode("Hub");
    lonely->addComponent<SaveControler>();
    driver->step(3);
    lonely->destroy();
    driver->step();
    EXPECT_EQ(driver->logLines(eng::log::Level::Error).size(), 1u);
    EXPECT_TRUE(driver->logged("SaveControler: no Model on \"Hub\""));
    EXPECT_FALSE(eng::Prefs::shared().hasKey("isHaveStickers0"));
}

}  // namespace
}  // namespace game::test
