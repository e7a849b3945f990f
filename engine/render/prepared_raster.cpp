// Loading, format conversion and the opaque / plain-colour scan of a raster.
#include "engine/render/prepared_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/malloc_tuning.h"

namespace eng {
namespace {

// What every pixel of an ARGB8888 surface has in common. The last row and
// column are partly covered when the sprite's size in pixels is not whole (its
// raster is rounded up), so there only some coverage is asked for: opaque art
// stays opaque, one colour stays plain.
void scanPixels(PreparedRaster& raster) {
    const SDL_Surface* s = raster.surface.get();
    const auto* rows = static_cast<const Uint8*>(s->pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(rows);
    bool opaque = true, plain = true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            bool edge = x == s->w - 1 || y == s->h - 1;
            opaque = opaque && ((p >> 24) == 0xff || (edge && (p >> 24) != 0));
            if (!plain || p == first) continue;
            plain = edge && (p & 0xffffff) == (first & 0xffffff) && (p >> 24) <= (first >> 24);
        }
    }
    raster.opaque = opaque;
    raster.plain = plain && (first >> 24) != 0;  // a wholly clear sprite is not a colour
    raster.colour = {static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first),
                     static_cast<Uint8>(first >> 24)};
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

PreparedRaster prepareRaster(const std::string& file, Sprite::Format format, int height) {
    PreparedRaster raster;
    SDL_Surface* loaded = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
        // Width 0: the height alone sets the scale, keeping the sprite's shape.
        loaded = format == Sprite::Format::Svg ? IMG_LoadSizedSVG_RW(stream, 0, height) : IMG_Load_RW(stream, 0);
        SDL_RWclose(stream);
    }
    if (loaded) {
        raster.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }
    if (raster.surface && raster.surface->w > 0 && raster.surface->h > 0) scanPixels(raster);
    else raster.surface.reset();
    if (!raster.surface) {
        const char* why = SDL_GetError();  // SDL keeps errors per thread
        raster.error = why && *why ? why : "unknown error";
    }
    return raster;
}

bool mayBePlain(const std::string& file) {
    std::error_code error;
    auto bytes = std::filesystem::file_size(file, error);
    return !error && bytes <= static_cast<std::uintmax_t>(kPlainProbeMaxFileBytes);
}

void startImageLoaders() {
    static const bool started = [] {
        IMG_Init(IMG_INIT_PNG);
        platform::tuneAllocatorForRasters();
        return true;
    }();
    (void)started;
}

}  // namespace eng
