// Marks of full-intensity colours, so any pixel format with a bit a channel holds them exactly.
#include "engine/render/kept_pixels_check.h"

#include <SDL.h>

namespace eng {
namespace {

// Consecutive marks differ, so a buffer from two frames ago never matches.
constexpr Uint32 kMarks[] = {0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00};
static_assert(sizeof(kMarks) / sizeof(kMarks[0]) >= KeptPixelsCheck::kFrames);

constexpr SDL_Rect kMarkPixel{0, 0, 1, 1};

}  // namespace

void KeptPixelsCheck::beforeFrame(SDL_Renderer* renderer) {
    if (decided() || !awaiting_) return;
    awaiting_ = false;
    Uint32 pixel = 0;
    bool read = SDL_RenderReadPixels(renderer, &kMarkPixel, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
    if (!read || (pixel & 0xFFFFFF) != kMarks[marked_ - 1]) {
        missed_ = true;
        return;
    }
    if (++found_ == kFrames) kept_ = true;
}

void KeptPixelsCheck::afterWholeFrame(SDL_Renderer* renderer) {
    // The first frame goes out unmarked: at launch nothing is added to what it draws.
    if (decided() || awaiting_ || ++wholeFrames_ == 1) return;
    Uint32 mark = kMarks[marked_++];
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(mark >> 16), static_cast<Uint8>(mark >> 8),
                           static_cast<Uint8>(mark), 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFillRect(renderer, &kMarkPixel);
    awaiting_ = true;
}

}  // namespace eng
