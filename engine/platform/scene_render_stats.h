// Per-scene numbers of a run, written to the log when a scene ends and when
// the run ends: frames, the longest frame (a whole turn of the loop: input,
// the world's frame, drawing, presenting) and the longest without presenting,
// peak resident memory, sprite texture bytes, rasters made and how the frames
// were drawn.
//   "scene stats: scene 1: 240 frames, longest frame 21.3 ms (before present 9.2 ms),
//    peak RSS 118 MB, texture bytes 9.1 MB (peak 14.0 MB, budget 64.0 MB), rasters made 37,
//    drawn whole 12, in part 200, unchanged 28, held 0, over 16.7 ms 3, over 33.3 ms 0"
//    (held: changed only by ambient motion and not drawn, waiting for the pacer's turn; the
//    last two count frames longer than a 60 Hz and a 30 Hz frame)
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/scene_renderer.h"

namespace eng {

class SceneRenderer;

class SceneRenderStats {
public:
    // Starts counting a scene.
    void beginScene(int scene, const SceneRenderer& renderer);
    // One frame that took `ms` milliseconds, `presentMs` of them presenting.
    void noteFrame(double ms, double presentMs = 0);
    int scene() const { return scene_; }
    // The log line for the scene so far.
    std::string line(const SceneRenderer& renderer) const;

private:
    int scene_ = -1;
    long frames_ = 0;
    double longestMs_ = 0;
    double longestBeforePresentMs_ = 0;  // input, the world's frame, recording, rasters, sending
    long over60Hz_ = 0, over30Hz_ = 0;
    uint64_t rastersAtStart_ = 0;
    DrawnFrames framesAtStart_;
};

}  // namespace eng
