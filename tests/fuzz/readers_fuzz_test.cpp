// Mutation fuzzing of every reader of outside input: scripts, recordings, templates and
// the preference backup. Each must refuse or accept without crashing (the sanitizer
// run catches memory errors, undefined behaviour and out-of-range float casts), and
// what it accepts must hold up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/automation/input_recording.h"
#include "engine/automation/script.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine_components.h"
#include "engine/prefs/prefs_backup.h"
#include "engine/resources/component_registry.h"
#include "engine/automation/dump.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"
#include "tests/support/mutation_fuzz.h"

namespace eng {
namespace {

// Readers log what they refuse; thousands of cases would flood the test output.
struct QuietLog {
    log::ScopedListener listener{[](log::Level, std::string_view) {}};
    QuietLog() { log::setConsole(false); }
    ~QuietLog() { log::setConsole(true); }
};

TEST(ReadersFuzzTest, ScriptParser) {
    int accepted = 0;
    fuzz::run("script", 100000, [&accepted](const std::string& text) {
        std::string error;
        auto commands = parseScript(text, "fuzz.txt", error);
        accepted += commands.has_value();
        if (!commands) {
            EXPECT_FALSE(error.empty());
            return;
        }
        for (const ScriptCommand& c : *commands) {
            EXPECT_TRUE(std::isfinite(c.seconds) && c.seconds >= 0) << text;
            EXPECT_TRUE(std::isfinite(c.point.x) && std::isfinite(c.point.y)) << text;
        }
    });
    EXPECT_GT(accepted, 5000) << "mutations should often stay readable";
}

TEST(ReadersFuzzTest, ReplayReader) {
    int accepted = 0;
    fuzz::run("replay", 50000, [&accepted](const std::string& text) {
        std::string error;
        auto replay = InputReplay::parse(text, "fuzz.jsonl", error);
        accepted += replay.has_value();
        if (!replay) {
            EXPECT_FALSE(error.empty());
            return;
        }
        EXPECT_TRUE(kScreenSideRange.holds(replay->width()) && kScreenSideRange.holds(replay->height()));
    });
    EXPECT_GT(accepted, 1000);
}

TEST(ReadersFuzzTest, TemplateLoader) {
    QuietLog quiet;
    ResourceStore::instance().setRoot(TEST_FIXTURES);
    registerEngineComponents();
    World world;
    int built = 0;
    fuzz::run("template", 20000, [&world, &built](const std::string& text) {
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) return;
        if (Node* node = instantiateJson(world, json, "fuzz.json", nullptr)) {
            ++built;
            jsonText(dumpWorld(world));  // whatever was built can be written out
            node->destroy();
        }
        world.frame(1.0f / 60.0f);
    });
    EXPECT_GT(built, 500);
}

TEST(ReadersFuzzTest, BackupReader) {
    fuzz::run("backup", 100000, [](const std::string& text) {
        PrefsBackupRead read = parsePrefsBackup(text);
        if (read.state != PrefsBackupRead::State::Good) {
            EXPECT_FALSE(read.problem.empty());
        }
        // Whatever was read, good or readable, is written and read back unchanged.
        PrefsBackupRead again = parsePrefsBackup(formatPrefsBackup(read.values));
        EXPECT_EQ(again.state, PrefsBackupRead::State::Good);
        EXPECT_EQ(again.values, read.values);
    });
}

}  // namespace
}  // namespace eng
