// The repeated hint of a panel that waits for one tap: while there is something to tap, a guide
// hand presses on it every few seconds of physics ticks.
#pragma once

namespace eng {
class Node;
}

namespace game {

class HintTimer {
public:
    explicit HintTimer(float interval) : interval_(interval) {}

    // One physics tick: counts while `target` is set and, each time `interval` is reached, starts
    // over and presses a hand at the target's world position, made under `handParent`.
    void Tick(float dt, const eng::Node* target, eng::Node& handParent);
    float elapsed() const { return elapsed_; }

private:
    float interval_;
    float elapsed_ = 0;
};

}  // namespace game
