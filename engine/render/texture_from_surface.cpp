// Surface to texture conversion.
#include "engine/render/texture_from_surface.h"

#include <SDL.h>

namespace eng {

// Converts the surface to ARGB8888, uploads it and sets blending and filtering, freeing each
// surface before checking what was made from it, so that an early return leaks neither.
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, argb);
    SDL_FreeSurface(argb);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace eng
