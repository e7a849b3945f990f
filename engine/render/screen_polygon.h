// A textured quad in screen pixels, cut down to a box before it reaches SDL:
// the software rasteriser misbehaves on coordinates far off screen, and what
// lies outside the screen is never seen anyway.
#pragma once

#include <SDL_render.h>

#include <array>

namespace eng {

// A convex polygon of up to 8 vertices: a quad clipped by the four sides of a box.
struct ScreenPolygon {
    std::array<SDL_Vertex, 8> vertices{};
    int count = 0;
};

// Cuts `polygon` to the box [left, right] x [top, bottom] (SDL pixels),
// carrying texture coordinates along. Fewer than 3 vertices means nothing is left.
void clipToBox(ScreenPolygon& polygon, SDL_FRect box);

}  // namespace eng
