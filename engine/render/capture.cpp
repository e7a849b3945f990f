// Read-back into a surface, then libpng at its fastest compression: a
// capture is a test tool, not an archive (SDL_image's writer compresses at
// zlib's default level, half the cost of a 1920 x 1080 capture).
#include "engine/render/capture.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

bool fail(const std::string& path, const std::string& why) {
    log::error("capture " + path + " failed: " + why);
    return false;
}

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes ARGB8888 `pixels` as an 8-bit RGB PNG; false with the reason in `why`.
bool writePng(const SDL_Surface* pixels, const std::string& path, std::string& why) {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        why = "the file could not be opened";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        why = "libpng could not start";
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(pixels->w) * 3);
    if (setjmp(png_jmpbuf(png))) {  // libpng reports errors by jumping here
        png_destroy_write_struct(&png, &info);
        why = "libpng could not write it";
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels->w), static_cast<png_uint_32>(pixels->h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < pixels->h; ++y) {
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                             static_cast<size_t>(y) * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(source[x] >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) {
        why = "the file could not be written";
        return false;
    }
    return true;
}

// Makes the file's folder; false, logged, when it cannot.
bool makeFolderFor(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    return !error || fail(path, "the folder could not be made: " + error.message());
}

}  // namespace

bool savePng(SDL_Renderer* renderer, const std::string& path) {
    if (!renderer) return fail(path, "no renderer");
    if (path.empty()) return fail(path, "no file name");
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return fail(path, std::string("no output size: ") + SDL_GetError());
    if (!makeFolderFor(path)) return false;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return fail(path, SDL_GetError());
    std::string why;
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    if (!saved) why = SDL_GetError();
    else saved = writePng(pixels, path, why);
    SDL_FreeSurface(pixels);
    return saved || fail(path, why);
}

bool isCapturable(const SDL_Surface* pixels) {
    return pixels && pixels->pixels && pixels->w > 0 && pixels->h > 0 && pixels->format &&
           pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
}

bool savePng(const SDL_Surface* pixels, const std::string& path) {
    if (!isCapturable(pixels)) return fail(path, "no ARGB8888 pixels");
    if (path.empty()) return fail(path, "no file name");
    if (!makeFolderFor(path)) return false;
    std::string why;
    return writePng(pixels, path, why) || fail(path, why);
}

}  // namespace eng
