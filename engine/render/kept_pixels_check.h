// Whether a window's next frame is drawn over the frame it presented last, so
// only what changed needs drawing. Displays differ: some copy the frame out and
// keep it, others swap between two or more buffers or hand out fresh ones.
// Found out by reading back, not assumed: a few whole frames after the first each mark the
// top-left pixel with a colour of their own, and the frame after each must
// find that mark there. The first miss settles it: every frame is drawn whole.
#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace eng {

class KeptPixelsCheck {
public:
    // Marked frames that must each be found again.
    static constexpr int kFrames = 3;

    // Before a frame is drawn: reads back the last frame's mark, if it left one.
    void beforeFrame(SDL_Renderer* renderer);
    // After a whole frame is drawn, before it is presented: marks it while still checking.
    void afterWholeFrame(SDL_Renderer* renderer);

    bool decided() const { return kept_ || missed_; }
    // The target keeps what was presented (false until decided).
    bool kept() const { return kept_; }

private:
    int wholeFrames_ = 0;
    int marked_ = 0;  // frames marked so far
    int found_ = 0;   // marks found again
    bool awaiting_ = false;
    bool kept_ = false;
    bool missed_ = false;
};

}  // namespace eng
