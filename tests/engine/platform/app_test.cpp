// The headless app loop: scripts, event streams, recording and replay.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine_components.h"
#include "engine/platform/app.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace eng {
namespace {

// On each tap of its button, records a random number in the event stream,
// so streams show both the input and the random source.
struct AppProbe : Component {
    ENG_COMPONENT(AppProbe)
    void onCreate() override {
        // The result is dereferenced at once, so the probe's node must already carry a Button when
        // onCreate runs.
        node().getComponent<Button>()->addAction([this] {
            world().record("probe", {{"roll", world().random().range(1, 1000)}});
            // Leaves a trace of the tap in the scene itself, so a dump can show how many taps
            // arrived without the event stream.
            node().setLocalPosition(node().localPosition() + Vec3{10, 0, 0});
        });
    }
};

// Reads the whole file through the stream buffer. A file that cannot be opened gives an empty
// string, so two missing files compare equal; the tests that compare two files also look for
// expected text in one of them.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AppTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process reuse the path, which TearDown removes after each.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("app-test-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(dir);
        ResourceStore::instance().setRoot(TEST_FIXTURES);
        registerEngineComponents();
        // Nothing here attaches the probe to a node, so it comes from the scene file and has to be
        // registered before run() loads that scene.
        ComponentRegistry::instance().add<AppProbe>();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    // One run of the app on the fixture scene, like the game binary does it.
    int run(AppOptions options) {
        // A new world for each run, so a second run in the same test inherits nothing from the
        // first.
        World world;
        world.setSceneBuilder([](World& w, int) { return loadSceneFile(w, "Scenes/AppBoard"); });
        // Seeded before the scene loads, so random numbers drawn while it is built would repeat as
        // well.
        world.random().seed(options.seed);
        world.camera().setScreenSize(options.width, options.height);
        world.loadSceneNow(0);
        // The options came by value, so the caller's copy stays unchanged and can be used for
        // another run.
        options.headless = true;
        return runApp(world, options);
    }
};

// Runs twice with options that differ only in the path of the event stream, then compares the two
// streams byte for byte.
TEST_F(AppTest, SameSeedAndScriptGiveTheSameEventStream) {
    std::string script = write("s.txt", "wait 0.2\ntap Play\nwait 0.5\ntap Canvas/Play\ncapture " +
                                            (dir / "frame.png").string() + "\n");
    AppOptions a;
    a.seed = 42;
    a.script = script;
    a.events = (dir / "a.jsonl").string();
    AppOptions b = a;
    b.events = (dir / "b.jsonl").string();
    ASSERT_EQ(run(a), 0);
    ASSERT_EQ(run(b), 0);
    std::string first = readFile(a.events);
    EXPECT_EQ(first, readFile(b.events));
    // Two empty streams would be equal too; the probe's event proves that a tap reached the
    // button.
    EXPECT_NE(first.find("\"type\":\"probe\""), std::string::npos);
    // Both runs write the same image path, so this looks at the picture the second run left.
    EXPECT_GT(std::filesystem::file_size(dir / "frame.png"), 1000u);
}

// The first run takes its taps from a script and records them; the second gets them from the
// recording. Equal dumps mean that the taps landed on the same button and the clock stood at the
// same point.
TEST_F(AppTest, ARecordedSessionReplaysToTheSameDump) {
    std::string end = "wait 1.5\ndump ";
    AppOptions recorded;
    recorded.seed = 9;
    recorded.script = write("rec.txt", "wait 0.1\ntap Play\nwait 0.3\ntap Play\n" + end + (dir / "one.json").string() + "\n");
    recorded.record = (dir / "input.jsonl").string();
    ASSERT_EQ(run(recorded), 0);

    // A tap takes time of its own, so the replay's script has a wait of 0.0333333 in place of
    // each: 0.1 + 0.3 + 1.5 + 2 * 0.0333333 is about 1.967 seconds.
    AppOptions replayed;
    replayed.seed = 9;
    replayed.replay = recorded.record;
    // Only waits here: the taps come from the recording. Same total time as above.
    replayed.script = write("rep.txt", "wait 0.1\nwait 0.0333333\nwait 0.3\nwait 0.0333333\n" + end +
                                           (dir / "two.json").string() + "\n");
    ASSERT_EQ(run(replayed), 0);
    std::string one = readFile(dir / "one.json");
    EXPECT_EQ(one, readFile(dir / "two.json"));
    EXPECT_NE(one.find("-380"), std::string::npos);  // the button moved twice: -400 + 2 * 10
}

// Covers a known command that fails while running, as no node has that name, and a line whose
// command word is unknown.
TEST_F(AppTest, AFailingCommandEndsTheRunWithAnError) {
    AppOptions o;
    o.script = write("bad.txt", "tap Nowhere\n");
    EXPECT_NE(run(o), 0);
    o.script = write("syntax.txt", "wiggle 3\n");
    EXPECT_NE(run(o), 0);
}

TEST_F(AppTest, BytesThatAreNotUtf8EndTheRunWithTheUsualErrorAndAReadableStream) {
    AppOptions o;
    // The literal is split after \xfe because a hex escape takes every hex digit that follows, and
    // the "a" of "ay" would join it. The expected text below is split for the same reason.
    o.script = write("bytes.txt", "wait 0.1\ntap Pl\xff\xfe" "ay\n");
    o.events = (dir / "bytes.jsonl").string();
    EXPECT_EQ(run(o), 2);
    std::ifstream stream(o.events);
    std::string line, failure;
    int lines = 0;
    while (std::getline(stream, line)) {
        ++lines;
        // parse throws on a bad line, and the exception fails the test.
        auto event = nlohmann::json::parse(line);  // every line is valid JSON
        if (event["type"] == "log" && line.find("no active node") != std::string::npos) failure = line;
    }
    // With an empty stream the loop would have checked nothing.
    EXPECT_GT(lines, 1);
    EXPECT_NE(failure.find("Pl\xef\xbf\xbd\xef\xbf\xbd" "ay"), std::string::npos) << failure;  // U+FFFD twice
}

// A folder is a case of its own: on Linux it can be opened for reading, and only the read fails.
TEST_F(AppTest, AFolderOrMissingFileAsScriptOrReplayIsRefused) {
    std::string folder = (dir / "a-folder").string();
    std::filesystem::create_directories(folder);
    for (const std::string& file : {folder, (dir / "missing.txt").string()}) {
        SCOPED_TRACE(file);
        AppOptions script;
        script.script = file;
        EXPECT_EQ(run(script), 2);
        AppOptions replay;
        replay.replay = file;
        EXPECT_EQ(run(replay), 2);
    }
}

// Calls runApp directly, because run() would install the builder that loads the fixture scene.
TEST_F(AppTest, ASceneThatCannotBeBuiltEndsAHeadlessRunWithAnError) {
    World world;
    world.setSceneBuilder([](World&, int) { return false; });
    world.loadSceneNow(0);
    AppOptions o;
    o.headless = true;
    o.seconds = 1;
    o.fallbackScene = 0;  // a window would go back here; a headless run ends
    EXPECT_EQ(runApp(world, o), 1);
    // Well short of the one second asked for, so the failed scene ended the run and not the time
    // limit.
    EXPECT_LT(world.clock().time(), 0.5);
}

// SDL's dummy video driver gives a window without a screen, so the windowed loop runs here too.
TEST_F(AppTest, AWindowGoesBackToTheFallbackSceneWhenASceneCannotBeBuilt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    World world;
    // Index 2 fails at the comparison and index 1 loads the fixture, so the world starts without a
    // scene and only the fallback can supply one.
    world.setSceneBuilder([](World& w, int index) { return index == 1 && loadSceneFile(w, "Scenes/AppBoard"); });
    world.loadSceneNow(2);
    AppOptions o;
    o.fallbackScene = 1;
    // The tap needs the Play button of the fallback scene; a run still without it could not end
    // with 0.
    o.script = write("windowed.txt", "wait 0.1\ntap Play\n");
    EXPECT_EQ(runApp(world, o), 0);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_TRUE(world.sceneBuilt());
    // SDL counts the starts of a subsystem, so this gives back the one made at the top of the
    // test.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace eng
