// A frame's drawing as a list of operations, recorded first and sent to SDL
// after: so every raster a frame needs can be asked for at once (and made in
// parallel), and a frame equal to the last one can be left undrawn.
#pragma once

#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/render/screen_polygon.h"
#include "engine/resources/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// One textured (or plain-coloured) polygon in screen pixels.
struct DrawOp {
    SDL_Texture* texture = nullptr;  // null: a filled polygon in the vertices' colour
    int textureSize = 1;             // the texture's larger side, for the software renderer's limits
    ScreenPolygon polygon;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool oneTriangleACall = false;   // turned or cut quads (render_context.cpp)
    bool triangles = false;          // not an upright rectangle
    bool clipped = false;
    SDL_Rect clip{};
    bool ambient = false;            // drawn for a node that moves on its own (frame_motion.h); not compared
};

bool sameOp(const DrawOp& a, const DrawOp& b);
bool sameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b);

// True when the op paints every pixel of `rect` without blending.
bool coversOpaquely(const DrawOp& op, const SDL_Rect& rect);

// A sprite drawn by an op, still to be given its raster.
struct SpriteUse {
    SpritePtr sprite;
    int bucket = 0;
    size_t op = 0;  // index into the frame's ops
};

// Sends `ops` to `renderer`, starting from `first`; with `within`, only
// what falls inside that rectangle.
void submitOps(SDL_Renderer* renderer, const std::vector<DrawOp>& ops, size_t first, bool software, int screenWidth,
               int screenHeight, const SDL_Rect* within = nullptr);

}  // namespace eng
