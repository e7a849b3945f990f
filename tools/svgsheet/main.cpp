// svgsheet: renders SVG sprites to one PNG contact sheet through SDL_image,
// the same rasteriser the game uses, so art can be looked at before it is wired in.
//   svgsheet OUT.png [--height H] FILE.svg...
// Each sprite is drawn at its native size (or scaled to height H), side by side on a
// light checkerboard, so see-through parts and outlines show.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/input_limits.h"

namespace {

SDL_Surface* loadSprite(const std::string& path, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    SDL_Surface* raw = height > 0 ? IMG_LoadSizedSVG_RW(file, 0, height) : IMG_Load_RW(file, 0);
    SDL_RWclose(file);
    if (raw == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

void fillChecker(SDL_Surface* sheet) {
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            SDL_Rect cell{x, y, 16, 16};
            SDL_FillRect(sheet, &cell, dark ? SDL_MapRGB(sheet->format, 205, 205, 205)
                                            : SDL_MapRGB(sheet->format, 235, 235, 235));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgsheet OUT.png [--height H] FILE.svg...\n");
        return 2;
    }
    const std::string out = argv[1];
    int height = 0;
    std::vector<SDL_Surface*> sprites;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--height" && i + 1 < argc) {
            const eng::NumberRange<int> heights{0, eng::kScreenSideRange.max};  // 0: each sprite's own size
            auto value = eng::parseNumber(std::string_view(argv[++i]), heights);
            if (!value) {
                std::fprintf(stderr, "svgsheet: --height %s is not a number %s\n", argv[i], heights.text().c_str());
                return 2;
            }
            height = *value;
            continue;
        }
        SDL_Surface* sprite = loadSprite(arg, height);
        if (sprite == nullptr) {
            std::fprintf(stderr, "svgsheet: cannot read %s: %s\n", arg.c_str(), IMG_GetError());
            continue;
        }
        sprites.push_back(sprite);
    }
    if (sprites.empty()) return 2;
    const int gap = 20;
    int width = gap, tallest = 0;
    for (SDL_Surface* s : sprites) {
        width += s->w + gap;
        tallest = std::max(tallest, s->h);
    }
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, tallest + 2 * gap, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) return 2;
    fillChecker(sheet);
    int x = gap;
    for (SDL_Surface* s : sprites) {
        SDL_Rect at{x, gap, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, sheet, &at);
        x += s->w + gap;
        SDL_FreeSurface(s);
    }
    const int rc = IMG_SavePNG(sheet, out.c_str()) == 0 ? 0 : 2;
    SDL_FreeSurface(sheet);
    return rc;
}
