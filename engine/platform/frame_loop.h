// A window's frames, driven the platform's way: on a desktop a plain loop that
// rests as long as each turn asks; in a browser one turn per display frame,
// called by the browser (a page must not block), where the display paces them.
#pragma once

#include <functional>

namespace eng {

// What one turn of the loop tells the driver.
struct FrameTurn {
    bool running = true;  // false: that was the last turn
    double restMs = 0;    // how long a desktop loop sleeps before the next turn
};

// Runs `turn` until it says the run is over, then returns `finish()`. In a browser
// the call does not return: the page lives on, `finish` runs after the last turn
// and its exit code goes to the page (Module.onGameEnded).
int runFrames(const std::function<FrameTurn()>& turn, const std::function<int()>& finish);

}  // namespace eng
