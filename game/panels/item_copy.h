// A copy of an item a child tapped, laid exactly over it, for the item's trip across the panel
// while the original stays where it is.
#pragma once

namespace eng {
class Node;
}

namespace game {

// Copies `item` (with its children) under the item's own parent, at the item's place, turn and size
// on screen, and makes the copy deaf: its buttons go and its images let taps through to what lies
// below. The department removes its own components from the copy. Null when the copy failed.
eng::Node* CopyOverItself(eng::Node& item);

}  // namespace game
