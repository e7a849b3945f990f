// PNG capture of what a renderer has drawn.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// Reads back the renderer's current target and writes it to `path` as a PNG,
// creating missing folders. False, with an error logged, when it fails.
bool savePng(SDL_Renderer* renderer, const std::string& path);
// Writes an ARGB8888 surface (an offscreen target's, read in place) to `path` the same way.
bool savePng(const SDL_Surface* pixels, const std::string& path);
// True when `pixels` is a surface savePng can write: ARGB8888 with pixels.
bool isCapturable(const SDL_Surface* pixels);

}  // namespace eng
