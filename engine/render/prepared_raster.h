// A sprite file rasterised into an ARGB8888 surface, ready to become a
// texture: done on any thread, since SDL_image's SVG loader keeps all of its
// state per call (it reads the file, parses it and rasterises it with a
// rasteriser of its own) and surfaces belong to nobody. Textures are made from
// the result on the main thread only, where the renderer lives.
#pragma once

#include <SDL_pixels.h>

#include <memory>
#include <string>

#include "engine/resources/sprite.h"

struct SDL_Surface;

namespace eng {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct PreparedRaster {
    SurfacePtr surface;      // null when the file could not be rasterised (see error)
    bool opaque = false;     // every pixel fully covered: drawn without blending
    bool plain = false;      // every pixel the same colour: drawn as a filled rectangle
    SDL_Color colour{};      // that colour, when plain
    std::string error;
};

// Rasterises `file` (`format`): an SVG `height` pixels tall keeping its shape,
// a PNG at its own size. Safe on any thread once SDL_image's PNG support has
// been started (`startImageLoaders`).
PreparedRaster prepareRaster(const std::string& file, Sprite::Format format, int height);

// The smallest SVG files may be a single colour (veils, dims): they are looked
// at first at this height, and never rasterised larger when they are.
constexpr int kPlainProbeHeight = 64;
constexpr long kPlainProbeMaxFileBytes = 2048;

// Whether an SVG file is small enough that it may be one plain colour.
bool mayBePlain(const std::string& file);

// Starts SDL_image's loaders on the calling (main) thread, once, so workers never do.
void startImageLoaders();

}  // namespace eng
