// Reading colours back from a drawn surface, for the capture tests.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace eng::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool near(Rgb o, int tolerance = 12) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The colour at SDL pixel (x, y), y down from the top row; (-1, -1, -1) outside the surface.
inline Rgb pixelOf(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
    Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Every pixel, row by row from the top.
inline std::vector<Rgb> allPixelsOf(const SDL_Surface* s) {
    std::vector<Rgb> out;
    out.reserve(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) out.push_back(pixelOf(s, x, y));
    return out;
}

}  // namespace eng::test
