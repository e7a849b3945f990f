// Read-back into a surface, then libpng at its fastest compression: a
// capture is a test tool, not an archive (SDL_image's writer compresses at
// zlib's default level, half the cost of a 1920 x 1080 capture).
#include "engine/render/capture.h"

#include <SDL.h>
#include <png.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/base/output_file.h"

namespace eng {
namespace {

constexpr const char* kWhat = "the capture";

// "cannot write the capture to PATH: why", for failures before the file is opened.
std::string failure(const std::string& path, const std::string& why) {
    return std::string("cannot write ") + kWhat + (path.empty() ? "" : " to " + path) + ": " + why;
}

// libpng writes through the checked file; a failed write stops it by jumping back to writePng.
void writeBytes(png_structp png, png_bytep bytes, png_size_t size) {
    auto* file = static_cast<OutputFile*>(png_get_io_ptr(png));
    if (!file->write({reinterpret_cast<const char*>(bytes), size})) png_error(png, "write failed");
}
void flushNothing(png_structp) {}
// libpng's own handlers print to the console; the reason is in the checked file's error instead.
[[noreturn]] void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Writes ARGB8888 `pixels` as an 8-bit RGB PNG; "" when written, else why.
std::string writePngFile(const SDL_Surface* pixels, const std::string& path) {
    OutputFile file(kWhat, path);
    if (!file.ok()) return file.error();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return failure(path, "libpng could not start");
    }
    std::vector<png_byte> row(static_cast<size_t>(pixels->w) * 3);
    if (setjmp(png_jmpbuf(png))) {  // libpng reports errors by jumping here
        png_destroy_write_struct(&png, &info);
        return file.ok() ? failure(path, "libpng could not write it") : file.error();
    }
    png_set_write_fn(png, &file, writeBytes, flushNothing);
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
    return file.close() ? "" : file.error();
}

bool logged(const std::string& error) {
    if (error.empty()) return true;
    log::error(error);
    return false;
}

}  // namespace

std::string writePng(SDL_Renderer* renderer, const std::string& path) {
    if (!renderer) return failure(path, "no renderer");
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return failure(path, std::string("no output size: ") + SDL_GetError());
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return failure(path, SDL_GetError());
    std::string error;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0)
        error = failure(path, SDL_GetError());
    else
        error = writePngFile(pixels, path);
    SDL_FreeSurface(pixels);
    return error;
}

bool isCapturable(const SDL_Surface* pixels) {
    return pixels && pixels->pixels && pixels->w > 0 && pixels->h > 0 && pixels->format &&
           pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
}

std::string writePng(const SDL_Surface* pixels, const std::string& path) {
    if (!isCapturable(pixels)) return failure(path, "no ARGB8888 pixels");
    return writePngFile(pixels, path);
}

bool savePng(SDL_Renderer* renderer, const std::string& path) { return logged(writePng(renderer, path)); }
bool savePng(const SDL_Surface* pixels, const std::string& path) { return logged(writePng(pixels, path)); }

}  // namespace eng
