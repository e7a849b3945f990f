// Read-back into a surface, then SDL_image's PNG writer.
#include "engine/render/capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/base/log.h"

namespace eng {
namespace {

// Saves what the renderer has drawn as a PNG file, making the parent folder when needed; every
// failure is logged with its reason and returned as false.
bool fail(const std::string& path, const std::string& why) {
    log::error("capture " + path + " failed: " + why);
    return false;
}

}  // namespace

bool savePng(SDL_Renderer* renderer, const std::string& path) {
    if (!renderer) return fail(path, "no renderer");
    if (path.empty()) return fail(path, "no file name");
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return fail(path, std::string("no output size: ") + SDL_GetError());

    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A folder that already exists is no error, and for a bare file name the step is skipped and
    // the error stays clear.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (error) return fail(path, "the folder could not be made: " + error.message());

    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return fail(path, SDL_GetError());
    // The file is written only if the read-back worked.
    bool saved =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0 &&
        IMG_SavePNG(pixels, path.c_str()) == 0;
    // The message is copied before the surface is freed, since later SDL calls may replace it.
    std::string why = saved ? "" : SDL_GetError();
    SDL_FreeSurface(pixels);
    return saved || fail(path, why);
}

}  // namespace eng
