// Comparing ops and sending them to SDL as triangle fans.
#include "engine/render/draw_ops.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/changed_regions.h"
#include "engine/render/software_tiles.h"

namespace eng {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A fan over the (convex) polygon: two triangles for a whole quad, up to six
// once cut. It starts at the top-left-most vertex, so an upright quad is split
// along its top-left to bottom-right diagonal: the one SDL's software renderer
// recognises as a rectangle and draws as a fast copy (flipped when mirrored).
void submitFan(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenPolygon& polygon, bool oneTriangleACall) {
    if (polygon.count < 3) return;
    int first = 0;
    for (int i = 1; i < polygon.count; ++i) {
        SDL_FPoint p = polygon.vertices[i].position, best = polygon.vertices[first].position;
        if (p.x + p.y < best.x + best.y) first = i;
    }
    int indices[18];
    int indexCount = 0;
    for (int i = 1; i + 1 < polygon.count; ++i) {
        indices[indexCount++] = first;
        indices[indexCount++] = (first + i) % polygon.count;
        indices[indexCount++] = (first + i + 1) % polygon.count;
    }
    if (!oneTriangleACall) {
        SDL_RenderGeometry(renderer, texture, polygon.vertices.data(), polygon.count, indices, indexCount);
        return;
    }
    for (int i = 0; i < indexCount; i += 3)
        SDL_RenderGeometry(renderer, texture, polygon.vertices.data(), polygon.count, indices + i, 3);
}

// The part of the polygon on screen, one tile at a time.
void submitTiles(SDL_Renderer* renderer, const DrawOp& op, int screenWidth, int screenHeight) {
    int tileSize = softwareTileSize(op.textureSize);
    float tile = static_cast<float>(tileSize);
    for (int y = 0; y < screenHeight; y += tileSize)
        for (int x = 0; x < screenWidth; x += tileSize) {
            ScreenPolygon piece = op.polygon;
            clipToBox(piece, {static_cast<float>(x), static_cast<float>(y), tile, tile});
            submitFan(renderer, op.texture, piece, true);
        }
}

// SDL's software renderer copies an upright rectangle to a rect whose x and
// width it truncates apart, so two rectangles sharing an edge could leave a
// pixel's gap between them (a sliced card's parts): on whole pixels they meet.
ScreenPolygon onWholePixels(ScreenPolygon polygon) {
    for (int i = 0; i < polygon.count; ++i) {
        SDL_FPoint& p = polygon.vertices[static_cast<size_t>(i)].position;
        p = {std::round(p.x), std::round(p.y)};
    }
    return polygon;
}

}  // namespace

bool sameOp(const DrawOp& a, const DrawOp& b) {
    return a.texture == b.texture && a.textureSize == b.textureSize && a.blend == b.blend &&
           a.oneTriangleACall == b.oneTriangleACall && a.triangles == b.triangles && a.clipped == b.clipped &&
           (!a.clipped || sameRect(a.clip, b.clip)) && a.polygon.count == b.polygon.count &&
           std::memcmp(a.polygon.vertices.data(), b.polygon.vertices.data(),
                       sizeof(SDL_Vertex) * static_cast<size_t>(a.polygon.count)) == 0;
}

bool sameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameOp(a[i], b[i])) return false;
    return true;
}

bool coversOpaquely(const DrawOp& op, const SDL_Rect& rect) {
    if (op.blend != SDL_BLENDMODE_NONE || op.triangles || op.clipped || op.polygon.count != 4) return false;
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint p = op.polygon.vertices[i].position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        if (op.polygon.vertices[i].color.a != 255) return false;
    }
    return left <= static_cast<float>(rect.x) && top <= static_cast<float>(rect.y) &&
           right >= static_cast<float>(rect.x + rect.w) && bottom >= static_cast<float>(rect.y + rect.h);
}

void submitOps(SDL_Renderer* renderer, const std::vector<DrawOp>& ops, size_t first, bool software, int screenWidth,
               int screenHeight, const SDL_Rect* within) {
    bool clipped = false;
    SDL_Rect clip{};
    SDL_RenderSetClipRect(renderer, nullptr);
    for (size_t i = first; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        std::optional<SDL_Rect> opClip;
        if (op.clipped) opClip = op.clip;
        if (within) {
            std::optional<SDL_Rect> box = opBox(op, screenWidth, screenHeight);
            SDL_Rect inside;
            if (!box || !SDL_HasIntersection(&*box, within) || (opClip && !SDL_IntersectRect(&*opClip, within, &inside)))
                continue;
            opClip = opClip ? inside : *within;
        }
        if (opClip.has_value() != clipped || (opClip && !sameRect(*opClip, clip))) {
            clipped = opClip.has_value();
            if (opClip) clip = *opClip;
            SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
        }
        if (op.texture) SDL_SetTextureBlendMode(op.texture, op.blend);
        else SDL_SetRenderDrawBlendMode(renderer, op.blend);
        if (software && op.triangles && needsSoftwareTiles(op.polygon, op.textureSize))
            submitTiles(renderer, op, screenWidth, screenHeight);
        else if (software && !op.triangles)
            submitFan(renderer, op.texture, onWholePixels(op.polygon), op.oneTriangleACall);
        else
            submitFan(renderer, op.texture, op.polygon, op.oneTriangleACall);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace eng
