// The pacing decision.
#include "engine/render/frame_pacer.h"

namespace eng {
namespace {

// Frames come at about 60 Hz, a little early or late: a turn is due this much
// before its exact time, so 20 frames a second is every third frame, not every fourth.
constexpr double kEarly = 0.004;

}  // namespace

FramePacer::FramePacer(double ambientFramesPerSecond)
    : interval_(ambientFramesPerSecond > 0 ? 1.0 / ambientFramesPerSecond : 0) {}

bool FramePacer::shouldDraw(FrameMotion motion, bool touching, double time) {
    if (motion == FrameMotion::none) return false;
    bool due = motion == FrameMotion::play || touching || !lastDrawn_ || time < *lastDrawn_ ||
               time - *lastDrawn_ >= interval_ - kEarly;
    if (due) lastDrawn_ = time;
    return due;
}

}  // namespace eng
