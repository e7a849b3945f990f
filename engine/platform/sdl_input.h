// Maps SDL mouse and touch events to the engine's primary pointer: the left
// mouse button, or the first finger down (others are ignored until it lifts).
// Mouse events that SDL makes up from touches are skipped, so a touch counts
// once. Positions become screen pixels with y up.
#pragma once

#include <SDL.h>

#include "engine/base/math.h"

namespace eng {

class Pointer;

class SdlInput {
public:
    // The window's size in points and its drawable size in pixels (they differ on high-DPI screens).
    void setSizes(int windowW, int windowH, int drawableW, int drawableH);
    // Feeds a mouse or finger event to the pointer; other events are ignored.
    void feed(const SDL_Event& e, Pointer& pointer);

private:
    ScreenPoint fromWindowPoint(int x, int y) const;
    ScreenPoint fromTouch(float x, float y) const;

    int windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    SDL_FingerID primaryFinger_ = -1;
    bool mouseHeld_ = false;
};

}  // namespace eng
