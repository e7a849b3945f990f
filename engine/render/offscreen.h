// A software renderer drawing into a surface in memory: frames without a
// display, for tests, automation and captures.
#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class OffscreenTarget {
public:
    // An ARGB8888 surface of the size (at least 1 x 1) and a renderer drawing
    // into it. On failure (logged) renderer() and surface() are null.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // The software renderer drawing into the surface.
    SDL_Renderer* renderer() const { return renderer_; }
    // The pixels, with every queued drawing command carried out first.
    SDL_Surface* surface() const;
    // The size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
