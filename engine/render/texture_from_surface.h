// Turns a loaded or rendered surface into a blended ARGB8888 texture.
#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// A texture with SDL_BLENDMODE_BLEND and linear filtering made from `surface`,
// which is freed either way. Null (with SDL's error set) when it fails.
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace eng
