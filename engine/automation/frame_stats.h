// Frame timings per scene visited, for --stats: how long each frame's logic (input to deferred
// destruction, World::frame) and its drawing (up to the present) took, the longest frame and
// when it came, and the process's peak memory when the visit ended.
#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class FrameStats {
public:
    // `peakMemoryMb` is asked when a scene visit ends.
    explicit FrameStats(std::function<double()> peakMemoryMb) : peakMemoryMb_(std::move(peakMemoryMb)) {}

    // One frame of `scene` ending at game time `time`; a change of scene starts a new visit.
    // `drawMs` is negative for a frame that was not drawn (a headless frame without a capture).
    void addFrame(int scene, double time, double logicMs, double drawMs);
    // Adds drawing time to the frame added last (a capture draws after the frame). `held`: a
    // window's frame that only ambient motion changed, held back for the pacer's turn.
    void addDrawToLastFrame(double drawMs, bool held = false);
    // One object per visit: {scene, frames, logicMs: {p50, p99, max}, drawMs: {...}, drawnFrames,
    // heldFrames, longestFrameMs, longestAt, peakRssMb}.
    nlohmann::json json();

private:
    struct Visit {
        int scene = -1;
        std::vector<float> logicMs, drawMs, frameMs;
        std::vector<double> times;
        long heldFrames = 0;
        double peakRssMb = 0;
    };
    void endVisit();

    std::function<double()> peakMemoryMb_;
    std::vector<Visit> visits_;
    bool open_ = false;
};

}  // namespace eng
