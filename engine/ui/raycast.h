// The UI ray cast: every UI element under a screen point, topmost first.
//
// A UI element is an active node with a RectSize and an enabled Image or Text
// whose takesTaps is set. It is hit when the point, taken into the node's
// local space through its inverse world matrix (so rotation and any scale,
// negative too, count), lies in its rect, or for a tap target in its tap area
// (tap_area.h: a TapArea's size, and never less than a finger across). A node
// scaled to zero is never hit.
// Elements are skipped
//   - under an enabled FadeGroup with blocksInput false (on the node or above);
//   - outside the rect of any enabled Mask above them, except an element whose
//     Image has maskable false: it is drawn outside its masks, so it takes taps
//     there too (a Text has no such switch and is always clipped).
// Topmost is last in draw order (see draw_order.h).
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace eng {

class DrawList;
class Node;
class World;

// True when the node is a UI element that takes taps (an enabled Image or Text that takes them,
// no fade group letting input through), wherever it is.
bool takesTaps(const Node& node);
// Every UI element under `screen` (screen points, y up), topmost first.
std::vector<Node*> raycastUI(World& world, ScreenPoint screen);
// The same into `hits`, reusing the storage of `list` and `hits`; once both
// are warm this does not allocate. The pointers are good until the hierarchy changes.
void raycastUI(World& world, ScreenPoint screen, DrawList& list, std::vector<Node*>& hits);

}  // namespace eng
