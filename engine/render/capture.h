// PNG capture of what a renderer has drawn.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// Reads back the renderer's current target and writes it to `path` as a PNG, creating
// missing folders; the file is checked once flushed and closed. "" when written, else why
// ("cannot write the capture to PATH: ..."); nothing is logged, so any thread may call it.
std::string writePng(SDL_Renderer* renderer, const std::string& path);
// Writes an ARGB8888 surface (an offscreen target's, read in place) to `path` the same way.
std::string writePng(const SDL_Surface* pixels, const std::string& path);
// The same on the main thread: true when written, else false with the error logged.
bool savePng(SDL_Renderer* renderer, const std::string& path);
bool savePng(const SDL_Surface* pixels, const std::string& path);
// True when `pixels` is a surface savePng can write: ARGB8888 with pixels.
bool isCapturable(const SDL_Surface* pixels);

}  // namespace eng
