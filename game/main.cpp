// The game binary: options, the world, the scenes, then the app loop.
//   supermarket [--headless] [--seed N] [--size WxH] [--fullscreen] [--seconds S]
//               [--script FILE | --control] [--events FILE] [--stats FILE] [--record FILE]
//               [--replay FILE] [--assets DIR] [--out DIR] [--ads FLAGS] [--scene N] [--list PANEL,...]
//               [--realtime-from SECONDS] [--whole-frames]
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/automation/input_limits.h"
#include "engine/automation/input_recording.h"
#include "engine/prefs/prefs.h"
#include "engine/platform/app.h"
#include "engine/platform/display.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "game/ads/ad_settings.h"
#include "game/core/game_panel.h"
#include "game/core/model.h"
#include "game/core/switch_recorder.h"
#include "game/game_registry.h"
#include "game/scenes.h"

namespace {

void usage() {
    std::cerr << "usage: supermarket [--headless] [--seed N] [--size WxH] [--fullscreen] [--seconds S]\n"
                 "                   [--script FILE | --control] [--events FILE] [--stats FILE]\n"
                 "                   [--record FILE] [--replay FILE]\n"
                 "                   [--assets DIR] [--out DIR] [--ads fill=F,latency=S,outcome=watched|closed|fail]\n"
                 "                   [--scene N] [--list DrinksPanel,ToysPanel,...]\n"
                 "                   [--realtime-from SECONDS] [--whole-frames]\n";
}

// Every numeric option is read whole and checked against its range before use.
constexpr eng::NumberRange<uint32_t> kSeedRange{0, UINT32_MAX};
constexpr eng::NumberRange<float> kSecondsRange{0.0f, 1e9f};
constexpr eng::NumberRange<int> kSceneRange{0, static_cast<int>(std::size(game::kScenePaths)) - 1};

// "WxH", each side in kScreenSideRange (a larger surface is refused before it is allocated).
bool parseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto width = eng::parseNumber(text.substr(0, x), eng::kScreenSideRange);
    auto height = eng::parseNumber(text.substr(x + 1), eng::kScreenSideRange);
    if (!width || !height) return false;
    w = *width;
    h = *height;
    return true;
}

// Reads `text` into `out` when it is a number in `range`; else says what was wanted.
template <typename T>
bool readOption(const char* option, std::string_view text, eng::NumberRange<T> range, T& out) {
    auto value = eng::parseNumber(text, range);
    if (value) out = *value;
    else std::cerr << "supermarket: " << option << " \"" << text << "\" is not a number " << range.text() << "\n";
    return value.has_value();
}

// "DrinksPanel,ToysPanel": the departments every shopping list of the run holds.
bool parseList(const std::string& text, std::vector<game::GamePanel>& departments) {
    std::stringstream names(text);
    std::string name;
    while (std::getline(names, name, ',')) {
        bool known = false;
        for (int d = 0; d < game::kDepartmentCount && !known; ++d)
            if (game::GamePanelName(static_cast<game::GamePanel>(d)) == name) {
                departments.push_back(static_cast<game::GamePanel>(d));
                known = true;
            }
        if (!known) {
            std::cerr << "supermarket: --list: no department \"" << name << "\"\n";
            return false;
        }
    }
    return !departments.empty();
}

// A file or folder named on the command line: an empty one is refused, never read as "not given".
bool readPath(const char* option, const char* text, std::string& out) {
    if (*text) out = text;
    else std::cerr << "supermarket: " << option << " needs a path, not an empty one\n";
    return *text != '\0';
}

}  // namespace

int main(int argc, char** argv) {
    eng::AppOptions options;  // notes the launch time first
    // SDL 2.26 works out the processor's features the first time anything asks, and that first
    // time is not thread-safe: the raster workers and this thread asking at once can leave SDL
    // believing there is no SSE2, so it picks no sample converter and the whole run is mute.
    // Asked here, before any thread starts, they are worked out once and for all.
    SDL_SIMDGetAlignment();
    std::string assets = ASSETS_DIR;
    std::string adFlags;  // e.g. "fill=0.5,latency=0.2,outcome=closed"
    int firstScene = 0;   // build index to start at (2 skips the logo and the title)
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        bool ok = true;
        if (a == "--headless") options.headless = true;
        else if (a == "--fullscreen") options.fullscreen = true;
        else if (a == "--seed" && (v = next())) ok = readOption("--seed", v, kSeedRange, options.seed);
        else if (a == "--size" && (v = next())) {
            ok = parseSize(v, options.width, options.height);
            if (!ok)
                std::cerr << "supermarket: --size \"" << v << "\" is not WxH with each side "
                          << eng::kScreenSideRange.text() << "\n";
        } else if (a == "--seconds" && (v = next())) ok = readOption("--seconds", v, kSecondsRange, options.seconds);
        else if (a == "--script" && (v = next())) ok = readPath("--script", v, options.script);
        else if (a == "--control") options.control = true;
        else if (a == "--whole-frames") options.wholeFrames = true;
        else if (a == "--stats" && (v = next())) ok = readPath("--stats", v, options.stats);
        else if (a == "--events" && (v = next())) ok = readPath("--events", v, options.events);
        else if (a == "--record" && (v = next())) ok = readPath("--record", v, options.record);
        else if (a == "--replay" && (v = next())) ok = readPath("--replay", v, options.replay);
        else if (a == "--assets" && (v = next())) ok = readPath("--assets", v, assets);
        else if (a == "--out" && (v = next())) ok = readPath("--out", v, options.outDir);
        else if (a == "--ads" && (v = next())) adFlags = v;
        else if (a == "--scene" && (v = next())) ok = readOption("--scene", v, kSceneRange, firstScene);
        else if (a == "--list" && (v = next())) ok = parseList(v, game::Model::listedDepartments);
        else if (a == "--realtime-from" && (v = next())) ok = readOption("--realtime-from", v, kSecondsRange, options.realtimeFrom);
        else ok = false;
        if (!ok) {
            usage();
            return 2;
        }
    }
    if (options.control && !options.script.empty()) {
        std::cerr << "--control and --script both feed the game commands: give one of them\n";
        return 2;
    }
    // The control mode's `state` shows the input switches.
    options.controlState = [] { return nlohmann::json{{"switches", game::SwitchRecorder::Snapshot()}}; };
    if (!options.headless && !eng::platform::hasDisplay()) {
        std::cerr << "no display found: running headless\n";
        options.headless = true;
    }
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Phones and tablets keep the game landscape (SDL reads this on Android and iOS; desktops
    // ignore it). A window of any shape still works: see the camera's portrait layout.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    Uint32 sdlFlags = SDL_INIT_EVENTS | SDL_INIT_AUDIO | (options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(sdlFlags) != 0) {
        std::cerr << "SDL could not start: " << SDL_GetError() << "\n";
        return 1;
    }
    int code = 0;
    {
        eng::Prefs::setDefaultFolderNames("funshop", "supermarket");
        eng::ResourceStore::instance().setRoot(assets);
        if (!adFlags.empty()) game::applyAdFlags(adFlags);
        game::registerGameComponents();
        eng::World world;
        game::installScenes(world);
        options.fallbackScene = 1;  // a window goes back to the title when a scene cannot be built
        if (!options.replay.empty()) {
            // A replay runs with the recorded seed and screen.
            std::string error;
            if (auto replay = eng::InputReplay::load(options.replay, error)) {
                options.seed = replay->seed();
                options.width = replay->width();
                options.height = replay->height();
            }
        }
        world.random().seed(options.seed);
        world.camera().setScreenSize(options.width, options.height);
        world.loadSceneNow(firstScene);
        code = eng::runApp(world, options);
    }
    eng::Audio::instance().setBackend(nullptr);  // closes the device before SDL goes
    eng::log::message("shut down cleanly");
    SDL_Quit();
    return code;
}
