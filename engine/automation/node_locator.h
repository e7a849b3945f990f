// Finds the node a script or test names, and where it is on screen.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace eng {

class Node;
class World;

// An active node by path from the scene top ("Canvas/StartButton"), or failing that by name.
Node* locateNode(World& world, std::string_view pathOrName);
// The centre of the node's rect (or its position) in screen pixels, y up.
ScreenPoint screenPositionOf(World& world, const Node& node);

}  // namespace eng
