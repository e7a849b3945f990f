// When a frame that changed is drawn and presented: at once while play moves
// something or a child touches the screen, at a gentle rate while only ambient
// motion changes (a still tablet should not warm up), never when nothing
// changed. Every loop that presents frames (a window, a browser's frame
// callback) asks the same pacer through SceneRenderer::draw; the game's clock
// runs on at full rate whatever is presented, so ambient positions, computed
// from game time, are current whenever a frame is shown.
#pragma once

#include <optional>

#include "engine/render/frame_motion.h"

namespace eng {

// How many frames a second show ambient motion alone.
inline constexpr double kAmbientFramesPerSecond = 20;

class FramePacer {
public:
    explicit FramePacer(double ambientFramesPerSecond = kAmbientFramesPerSecond);

    // Whether a frame at game time `time` (seconds) with `motion` against the last drawn one is
    // drawn now; `touching`: the pointer is down, or went down or up this frame. A frame drawn
    // starts the next ambient turn.
    bool shouldDraw(FrameMotion motion, bool touching, double time);

private:
    double interval_;
    std::optional<double> lastDrawn_;
};

}  // namespace eng
