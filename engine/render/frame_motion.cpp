// Compares the ops play draws, skipping the ambient ones on both sides.
#include "engine/render/frame_motion.h"

namespace eng {

FrameMotion motionBetween(const std::vector<DrawOp>& now, const std::vector<DrawOp>& last) {
    if (sameOps(now, last)) return FrameMotion::none;
    size_t i = 0, j = 0;
    for (;; ++i, ++j) {
        while (i < now.size() && now[i].ambient) ++i;
        while (j < last.size() && last[j].ambient) ++j;
        bool nowEnded = i == now.size(), lastEnded = j == last.size();
        if (nowEnded || lastEnded) return nowEnded && lastEnded ? FrameMotion::ambient : FrameMotion::play;
        if (!sameOp(now[i], last[j])) return FrameMotion::play;
    }
}

}  // namespace eng
