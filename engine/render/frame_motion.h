// What moved between two frames of draw ops: nothing, only ambient motion
// (ops of nodes that move on their own, Node::ambientMotion), or something
// play moves (any other op, or ops coming or going).
#pragma once

#include <vector>

#include "engine/render/draw_ops.h"

namespace eng {

enum class FrameMotion { none, ambient, play };

// Ambient ops may come, go and change freely; the other ops must be the same, in the same order,
// for the change to be ambient only.
FrameMotion motionBetween(const std::vector<DrawOp>& now, const std::vector<DrawOp>& last);

}  // namespace eng
