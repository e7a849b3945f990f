// Where two frames of draw ops can differ, as a few pixel rectangles: the
// boxes of every op that changed, where it was and where it is now. A pixel
// outside them is painted by the same ops in the same order in both frames,
// so a target that still holds the old frame needs only these redrawn.
#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "engine/render/draw_ops.h"

namespace eng {

// At most this many separate rectangles; more are joined into their bounding box.
inline constexpr size_t kMaxChangedRegions = 8;

// The pixels an op can paint: its polygon's box within its clip and the
// screen, rounded outwards with a pixel to spare; none when it paints nothing.
std::optional<SDL_Rect> opBox(const DrawOp& op, int screenWidth, int screenHeight);

// The rectangles (none overlapping) where `now` can differ from `last` on a
// `screenWidth` x `screenHeight` screen. When ops came or went, the boxes of
// every op between the ops both lists start and end with.
std::vector<SDL_Rect> changedRegions(const std::vector<DrawOp>& now, const std::vector<DrawOp>& last, int screenWidth,
                                     int screenHeight);

}  // namespace eng
