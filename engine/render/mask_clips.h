// Screen clip rectangles for the masks of a draw list. A mask clips to the
// screen-space bounding box of its rect, so a rotated mask clips to the box
// around it, not to its tilted outline.
#pragma once

#include <SDL_rect.h>

#include <vector>

namespace eng {

class Camera;
class DrawList;

// Fills `out` with one SDL clip rect (pixels, y down) per mask of `list`,
// each intersected with the masks around it; an empty rect clips everything.
void maskClipRects(const DrawList& list, const Camera& camera, std::vector<SDL_Rect>& out);

}  // namespace eng
