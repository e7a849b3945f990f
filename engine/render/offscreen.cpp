// The offscreen surface and its software renderer.
#include "engine/render/offscreen.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/log.h"

namespace eng {

// Pairs a surface in memory with the software renderer that draws into it, treating a failure of
// either as a failure of both.
OffscreenTarget::OffscreenTarget(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // One check covers both steps, since renderer_ stays null when no surface was made.
    if (!renderer_)
        log::error("offscreen target " + std::to_string(width_) + " x " + std::to_string(height_) +
                   " could not be made: " + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it still refers to the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* OffscreenTarget::surface() const {
    // The surface may exist without a renderer; it is withheld then.
    if (!renderer_) return nullptr;
    SDL_RenderFlush(renderer_);
    return surface_;
}

}  // namespace eng
