// Node helpers the game shares.
#pragma once

namespace eng {
class Node;
}

namespace game {

class EXTransform {
public:
    // The node's 0-based position among its parent's children; -1 (warned) when it has no parent.
    static int GetTheIndexOfTheParent(const eng::Node& node);
};

}  // namespace game
