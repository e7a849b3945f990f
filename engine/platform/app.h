// The app loop on SDL2: a resizable, high-DPI window with vsync-paced frames
// (or an offscreen surface when headless), mouse and touch mapped to the
// primary pointer, the world's frame, rendering, automation scripts, the
// control mode, event streams, frame statistics, input recording and replay,
// and a clean shutdown (also on SIGTERM and SIGINT) that lets every component
// run its destruction step.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class World;

struct AppOptions {
    bool headless = false;      // no window: draw offscreen, step at a fixed 60 fps
    bool fullscreen = false;
    bool wholeFrames = false;   // a window draws every frame whole, not only what changed
    int width = 1920;           // window or offscreen size in pixels
    int height = 1080;
    uint32_t seed = 1;          // the world's random seed (the caller seeds the world; kept in recordings)
    float seconds = -1;         // headless run length without a script (default 10 s)
    std::string script;         // automation script file
    bool control = false;       // commands from standard input, one JSON answer a line on standard output
    std::function<nlohmann::json()> controlState;  // what the control mode's `state` adds (an object)
    std::string stats;          // where to write the frame statistics at the end of the run
    std::string events;         // JSON-lines event stream file
    std::string record;         // input recording file
    std::string replay;         // input recording to replay
    std::string outDir = "out"; // where a headless run without a script writes its last frame
    // The scene a window goes back to when a scene cannot be built (-1: none). Headless
    // runs end instead, with exit code 1, so a broken scene never passes as an empty run.
    int fallbackScene = -1;
    // Headless: from this game time on, frames keep pace with the wall clock (negative: never), so
    // an outside signal can land at a chosen moment of a scripted run.
    float realtimeFrom = -1;
    // When the process started, for the time-to-first-frame log line.
    std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now();
};

// Runs frames until the window closes, the script or the control input ends, or a signal arrives.
// Returns the process exit code: 2 when a script command failed or a script, replay,
// recording, event or stats file is unusable, 1 when a scene could not be built, else 0.
int runApp(World& world, const AppOptions& options);

}  // namespace eng
