// The app loop: window or offscreen target, input, frames, automation, shutdown.
#include "engine/platform/app.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "engine/automation/control_channel.h"
#include "engine/automation/frame_stats.h"
#include "engine/automation/input_recording.h"
#include "engine/audio/audio.h"
#include "engine/audio/open_backend.h"
#include "engine/automation/script.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/output_file.h"
#include "engine/base/text_file.h"
#include "engine/input/pointer.h"
#include "engine/platform/control_input.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/process_memory.h"
#include "engine/platform/scene_render_stats.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/capture.h"
#include "engine/render/capture_writer.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/automation/dump.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Runs a world frame by frame, either offscreen with a fixed step or in an SDL window with
// measured time. runApp installs the signal handlers and picks the audio backend, then enters one
// of two loops that share prepare, stepGame and finish. Session carries what those three work on:
// script, replay, recorder, event stream and frame count. prepare hangs callbacks on the world
// that refer to the Session, and finish takes them off, so finish has to run while the Session is
// still alive. A signal just sets this flag, which stepGame reads at the end of a frame.
std::atomic<bool> g_stopRequested{false};

// What shows where no sprite is drawn: the cream of the shop's walls.
constexpr Color kBackground{1.0f, 0.957f, 0.863f, 1.0f};

// How long a window's frame waits for its sprite rasters before other sizes
// stand in, and the shortest turn of the loop (a 60 Hz frame).
constexpr std::chrono::milliseconds kRasterWait{12};
constexpr double kIdleFrameMs = 1000.0 / 60.0;

// Runs in signal context, where logging or allocating is not allowed, so it stores the flag and
// leaves the message to finish().
void onSignal(int) { g_stopRequested = true; }

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Everything the loop needs besides the world.
struct Session {
    Session(World& w, const AppOptions& o) : world(w), options(o) {}
    World& world;
    const AppOptions& options;
    std::optional<ScriptRunner> script;
    std::optional<ControlChannel> control;
    std::optional<InputReplay> replay;
    std::unique_ptr<InputRecorder> recorder;
    std::optional<FrameStats> stats;
    std::optional<OutputFile> events;
    long frame = 0;
    bool sceneFailed = false;
    bool outputLost = false;  // a file the run writes could not be written: exit code 2
    SceneRenderStats renderStats;  // a window's per-scene raster and memory numbers, logged
    const OffscreenTarget* offscreen = nullptr;  // headless: captures read its surface in place
    std::optional<CaptureWriter> captures;        // headless scripts: captures written in the background
};

double millisecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Counts a frame for the scene stats of a window; a new scene first logs the
// last one's. (Headless runs keep their event stream free of timings.)
void noteFrame(Session& s, const SceneRenderer& renderer, double ms, double presentMs = 0) {
    if (s.options.headless) return;
    if (s.world.sceneIndex() != s.renderStats.scene()) {
        if (s.renderStats.scene() >= 0) log::message(s.renderStats.line(renderer));
        s.renderStats.beginScene(s.world.sceneIndex(), renderer);
    }
    s.renderStats.noteFrame(ms, presentMs);
}

// "" when the scene tree was written to `file` as JSON, else why not.
std::string writeDump(World& world, const std::string& file) {
    std::string error;
    writeWholeFile("the scene dump", file, jsonText(dumpWorld(world), 2) + "\n", error);
    return error;
}

// What script and control commands capture and dump through; a capture's drawing counts for the stats.
CommandRunner::Hooks commandHooks(Session& s, SceneRenderer& renderer) {
    CommandRunner::Hooks hooks;
    hooks.capture = [&s, &renderer](const std::string& file) {
        auto start = SteadyClock::now();
        // A window's back buffer need not hold the frame on screen (a browser clears it once shown):
        // its capture draws the whole frame again.
        if (!s.offscreen) renderer.redrawNext();
        renderer.draw(s.world);
        if (s.stats) s.stats->addDrawToLastFrame(millisecondsSince(start));
        if (!s.offscreen) return writePng(renderer.sdl(), file);
        // A control client may open the file once answered; a script goes on at once.
        if (!s.captures) return writePng(s.offscreen->surface(), file);
        return s.captures->write(s.offscreen->surface(), file);
    };
    hooks.dump = [&s](const std::string& file) { return writeDump(s.world, file); };
    hooks.state = s.options.controlState;
    return hooks;
}

// Every event goes to the stream file and to the script or control channel that may wait for it.
void listenToEvents(Session& s) {
    if (!s.events && !s.script && !s.control) return;
    s.world.events().setListener([&s](const nlohmann::json& e) {
        if (s.events && s.events->write(jsonText(e) + "\n")) s.events->flush();
        if (s.script) s.script->noteEvent(e);
        if (s.control) s.control->noteEvent(e);
    });
}

bool prepareScript(Session& s, SceneRenderer& renderer) {
    const std::string& file = s.options.script;
    std::string error;
    auto text = readTextFile(file, error);
    if (!text) {
        log::error("cannot read the script " + error);
        return false;
    }
    auto commands = parseScript(*text, file, error);
    if (!commands) {
        log::error(error);
        return false;
    }
    s.script.emplace(std::move(*commands), commandHooks(s, renderer));
    return true;
}

// Commands from standard input (a page's bridge in a browser); answers on standard output, which nothing else writes to.
void prepareControl(Session& s, SceneRenderer& renderer) {
    s.control.emplace(platform::openControlInput(), std::cout, commandHooks(s, renderer));
}

// Sets up the script, control mode, replay, recording, event stream and stats; false on a bad file.
bool prepare(Session& s, SceneRenderer& renderer) {
    const AppOptions& o = s.options;
    if (!o.events.empty()) {
        s.events.emplace("the event stream", o.events);
        if (!s.events->ok()) {
            log::error(s.events->error());
            return false;
        }
        // What happened before the loop (the first scene's load) goes first.
        for (const auto& e : s.world.events().events()) s.events->write(jsonText(e) + "\n");
    }
    if (!o.stats.empty()) s.stats.emplace(peakResidentMegabytes);
    if (!o.script.empty() && !prepareScript(s, renderer)) return false;
    if (o.control) prepareControl(s, renderer);
    // A control client sees the first scene's load too.
    if (s.control)
        for (const auto& e : s.world.events().events()) s.control->noteEvent(e);
    listenToEvents(s);
    // A long session streams its events to the file (if any) instead of keeping them all.
    s.world.events().setKeep(false);
    s.world.events().clear();
    if (!o.replay.empty()) {
        std::string error;
        s.replay = InputReplay::load(o.replay, error);
        if (!s.replay) {
            log::error(error);
            return false;
        }
    }
    if (!o.record.empty()) {
        s.recorder = std::make_unique<InputRecorder>(o.record, o.seed, s.world.camera().screenWidth(),
                                                     s.world.camera().screenHeight());
        if (!s.recorder->ok()) {
            log::error(s.recorder->error());
            return false;
        }
        s.world.pointer().setObserver([&s](const PointerEvent& e) { s.recorder->note(e); });
    }
    return true;
}

// A scene that could not be built ends a headless run; a window goes back to the fallback scene.
// Returns false when the run should end.
bool recoverFromUnbuiltScene(Session& s) {
    int failed = s.world.sceneIndex();
    int fallback = s.options.fallbackScene;
    if (s.options.headless || fallback < 0 || fallback == failed) {
        log::error("scene " + std::to_string(failed) + " could not be built; the run ends");
        s.sceneFailed = true;
        return false;
    }
    log::warning("scene " + std::to_string(failed) + " could not be built; back to scene " + std::to_string(fallback));
    s.world.loadSceneNow(fallback);
    return s.world.sceneBuilt() || recoverFromUnbuiltScene(s);
}

// One frame of game: automation input, the world's frame (timed for the stats). Returns false when the run should end.
bool stepGame(Session& s, float dt) {
    if (!s.world.sceneBuilt() && !recoverFromUnbuiltScene(s)) return false;
    if (s.script) s.script->update(s.world);
    if (s.control) {
        s.control->update(s.world, s.options.headless);
        if (s.control->ended() || g_stopRequested) return false;
    }
    if (s.replay) dt = s.replay->feed(s.frame, s.world.pointer());
    if (s.recorder) s.recorder->endFrame(s.frame, dt);
    int scene = s.world.sceneIndex();
    auto start = SteadyClock::now();
    s.world.frame(dt);
    if (s.stats) s.stats->addFrame(scene, s.world.clock().time(), millisecondsSince(start), -1);
    ++s.frame;
    // An event stream or recording that can no longer be written ends the run (finish() says why).
    if ((s.events && !s.events->ok()) || (s.recorder && !s.recorder->ok())) return false;
    if (s.script && s.script->finished()) return false;
    if (s.options.seconds >= 0 && s.world.clock().time() + 1e-6 >= s.options.seconds) return false;
    if (s.replay && !s.script && !s.control && s.replay->finished(s.frame) && s.options.seconds < 0) return false;
    return !g_stopRequested;
}

// Notes an output file that could not be written: its one message, and exit code 2.
void noteWritten(Session& s, bool written, const std::string& error) {
    if (written) return;
    log::error(error);
    s.outputLost = true;
}

// Closes every file the run wrote and writes the frame statistics, each checked once closed.
void closeOutputs(Session& s) {
    if (s.recorder) noteWritten(s, s.recorder->close(), s.recorder->error());
    if (s.events) noteWritten(s, s.events->close(), s.events->error());
    if (s.stats) {
        std::string error;
        noteWritten(s, writeWholeFile("the frame statistics", s.options.stats, s.stats->json().dump(2) + "\n", error),
                    error);
    }
    // The background captures log their own failures.
    if (s.captures && !s.captures->finish()) s.outputLost = true;
}

int finish(Session& s, const SceneRenderer& renderer) {
    if (s.renderStats.scene() >= 0) log::message(s.renderStats.line(renderer));
    if (g_stopRequested) log::message("stopping: the system asked the game to end");
    s.world.pointer().setObserver(nullptr);
    s.world.events().setListener(nullptr);
    closeOutputs(s);
    if (s.sceneFailed) return 1;
    return (s.script && s.script->failed()) || s.outputLost ? 2 : 0;
}

// Once game time has reached `from` (when it is not negative), waits until the wall clock has caught
// up with the game time passed since then.
void KeepPace(double gameTime, double from, std::optional<std::chrono::steady_clock::time_point>& start) {
    if (from < 0 || gameTime < from) return;
    auto now = std::chrono::steady_clock::now();
    if (!start) start = now;
    auto due = *start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(gameTime - from));
    if (due > now) std::this_thread::sleep_for(due - now);
}

int runHeadless(World& world, const AppOptions& o) {
    OffscreenTarget target(o.width, o.height);
    world.camera().setScreenSize(o.width, o.height);
    SceneRenderer renderer(target.renderer());
    renderer.setClearColor(kBackground);
    Session s(world, o);
    s.offscreen = &target;
    if (!o.control) s.captures.emplace();
    if (!prepare(s, renderer)) return 2;
    const float dt = 1.0f / 60.0f;
    bool driven = !o.script.empty() || o.control || !o.replay.empty();
    double limit = o.seconds >= 0 ? o.seconds : (driven ? 1e9 : 10.0);
    std::optional<std::chrono::steady_clock::time_point> paceStart;
    while (world.clock().time() < limit - 1e-6) {
        if (!stepGame(s, dt)) break;
        KeepPace(world.clock().time(), o.realtimeFrom, paceStart);
    }
    if (o.script.empty() && !o.control) {
        std::string file = o.outDir + "/last-frame.png";
        renderer.draw(world, true);
        std::string error = writePng(target.surface(), file);
        if (error.empty())
            log::message("headless run: " + std::to_string(s.frame) + " frames, last frame written to " + file);
        noteWritten(s, error.empty(), error);
    }
    return finish(s, renderer);
}

// Feeds one SDL event to the world. Returns false when the app should quit.
bool handleEvent(const SDL_Event& e, SDL_Window* window, World& world, SceneRenderer& renderer, SdlInput& input,
                 bool& visible, bool& paused) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return false;
        case SDL_APP_WILLENTERBACKGROUND:
            paused = true;
            world.notifyAppPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            paused = false;
            world.notifyAppPause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int ww = 0, wh = 0, dw = 0, dh = 0;
                    SDL_GetWindowSize(window, &ww, &wh);
                    SDL_GetRendererOutputSize(renderer.sdl(), &dw, &dh);
                    input.setSizes(ww, wh, dw, dh);
                    world.camera().setScreenSize(dw, dh);
                    renderer.clearRasterCache();
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: visible = false; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    visible = true;
                    renderer.redrawNext();  // what the window showed may be gone
                    break;
                default: break;
            }
            break;
        default: input.feed(e, world.pointer()); break;
    }
    return true;
}

// Picks the renderer first so the window is made with the flags it needs.
Uint32 windowFlagsForRenderer() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        // SDL's OpenGL renderer makes the window anew when it lacks this flag, so the window gets
        // it from the start.
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") return SDL_WINDOW_OPENGL;
    }
    return 0;
}

int runWindowed(World& world, const AppOptions& o) {
    // Without a GPU, Mesa's software rasteriser runs a thread per core and wakes
    // them all for every frame; a window that mostly redraws small parts idles at
    // half the CPU with four (its busiest frames a few ms slower). Hardware
    // drivers ignore it; a value already set is kept. Set before any thread starts.
    setenv("LP_NUM_THREADS", "4", 0);
    // The first frame's sprites are rasterised on the workers while the window and its renderer open.
    auto sceneRenderer = std::make_unique<SceneRenderer>(nullptr);
    sceneRenderer->prepare(world);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | windowFlagsForRenderer();
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto open = [&o](Uint32 windowFlags) {
        return SDL_CreateWindow("Supermarket", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                windowFlags);
    };
    SDL_Window* window = open(flags);
    // Without OpenGL (a driver that has none) the software renderer still draws.
    if (!window && (flags & SDL_WINDOW_OPENGL)) window = open(flags & ~SDL_WINDOW_OPENGL);
    if (!window) {
        log::error(std::string("cannot open a window: ") + SDL_GetError());
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        log::error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(sdl, &dw, &dh);
    world.camera().setScreenSize(dw, dh);
    SdlInput input;
    input.setSizes(ww, wh, dw, dh);
    int code = 0;
    sceneRenderer->setRenderer(sdl);
    {
        SceneRenderer& renderer = *sceneRenderer;
        renderer.setClearColor(kBackground);
        // SDL's software renderer samples a clipped scaled copy differently from a whole
        // one, so a window drawn by it (no OpenGL) draws whole frames.
        SDL_RendererInfo info{};
        bool software = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        renderer.setSkipUnchangedFrames(true);
        renderer.setPaceAmbientMotion(true);
        renderer.setRedrawOnlyChanges(!software && !o.wholeFrames);
        renderer.setRasterWait(kRasterWait);
        Session s(world, o);
        if (!prepare(s, renderer)) code = 2;
        bool visible = true, paused = false, firstFrame = true;
        Uint64 last = SDL_GetPerformanceCounter();
        auto turn = [&]() -> FrameTurn {
            Uint64 started = SDL_GetPerformanceCounter();
            bool running = true;
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (!handleEvent(e, window, world, renderer, input, visible, paused)) running = false;
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
            last = now;
            if (!running) return {false};
            // Nothing to draw; keep the loop alive for the return.
            if (paused || !visible) return {true, 50};
            long framesBefore = s.frame;
            if (!stepGame(s, dt)) running = false;
            Uint64 drawing = SDL_GetPerformanceCounter();
            uint64_t heldBefore = renderer.drawnFrames().held;
            bool drawn = renderer.draw(world);
            Uint64 presenting = SDL_GetPerformanceCounter();
            if (drawn) SDL_RenderPresent(sdl);
            if (s.stats && s.frame > framesBefore)
                s.stats->addDrawToLastFrame(millisecondsSince(drawing), renderer.drawnFrames().held > heldBefore);
            double ms = millisecondsSince(started);
            noteFrame(s, renderer, ms, millisecondsSince(presenting));
            if (firstFrame && drawn) {
                firstFrame = false;
                auto sinceLaunch = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - o.launchedAt);
                log::message("first frame on screen " + std::to_string(sinceLaunch.count()) + " ms after launch");
            }
            // A frame that drew nothing new has no vsync to pace it, nor has a display
            // without vsync (Xvfb): the loop sleeps out the rest of a 60 Hz frame.
            return {running, ms < kIdleFrameMs ? kIdleFrameMs - ms : 0};
        };
        auto end = [&] {
            int result = code ? code : finish(s, renderer);
            sceneRenderer.reset();  // its textures go before the SDL renderer
            SDL_DestroyRenderer(sdl);
            SDL_DestroyWindow(window);
            return result;
        };
        return code ? end() : runFrames(turn, end);
    }
}

}  // namespace

int runApp(World& world, const AppOptions& options) {
    g_stopRequested = false;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // A pipe whose reader has gone (a control client that closed its end) fails the write, which
    // the writer sees and handles, instead of killing the game before its store is closed.
    std::signal(SIGPIPE, SIG_IGN);
    // Headless runs record what is heard; a window plays it on the device.
    Audio& audio = Audio::instance();
    if (options.headless)
        audio.setBackend(nullptr);
    else
        audio.setBackend(openAudioBackend());
    int code = options.headless ? runHeadless(world, options) : runWindowed(world, options);
    return code;
}

}  // namespace eng
