// SDL mouse and finger events to the primary pointer.
#include "engine/platform/sdl_input.h"

#include "engine/input/pointer.h"

namespace eng {

// Turns SDL events into pointer calls, with one source holding the pointer at a time. feed takes a
// press only while neither mouseHeld_ nor primaryFinger_ is set, and the matching release clears
// it. Positions are scaled by the sizes stored here, so these must be current before feed runs.
// Sizes of zero or less fall back to 1 for the window and to the window's size for the drawable,
// which keeps the divisors above zero.
void SdlInput::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    drawableW_ = drawableW > 0 ? drawableW : windowW_;
    drawableH_ = drawableH > 0 ? drawableH : windowH_;
}

// With an 800x600 window on 1600x1200 pixels, (100, 50) becomes (200, 1100).
ScreenPoint SdlInput::fromWindowPoint(int x, int y) const {
    float sx = static_cast<float>(drawableW_) / static_cast<float>(windowW_);
    float sy = static_cast<float>(drawableH_) / static_cast<float>(windowH_);
    return {static_cast<float>(x) * sx, static_cast<float>(drawableH_) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window, so the window's size plays no part.
ScreenPoint SdlInput::fromTouch(float x, float y) const {
    return {x * static_cast<float>(drawableW_), (1.0f - y) * static_cast<float>(drawableH_)};
}

void SdlInput::feed(const SDL_Event& e, Pointer& pointer) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || primaryFinger_ != -1) break;
            mouseHeld_ = true;
            pointer.down(fromWindowPoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was taken, so a click refused during a touch
            // sends no stray up.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            pointer.up(fromWindowPoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && primaryFinger_ == -1)
                pointer.move(fromWindowPoint(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (primaryFinger_ != -1 || mouseHeld_) break;
            primaryFinger_ = e.tfinger.fingerId;
            pointer.down(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == primaryFinger_) pointer.move(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId != primaryFinger_) break;
            primaryFinger_ = -1;
            pointer.up(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        default: break;
    }
}

}  // namespace eng
