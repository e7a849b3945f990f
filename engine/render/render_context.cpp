// Quads from local rects to SDL vertices, and the raster choice for sprites.
#include "engine/render/render_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/color_byte.h"
#include "engine/render/screen_polygon.h"
#include "engine/render/sprite_rasters.h"

namespace eng {
namespace {

// True when every vertex lies inside `box` (false for NaN positions).
bool insideBox(const ScreenPolygon& polygon, SDL_FRect box) {
    for (int i = 0; i < polygon.count; ++i) {
        SDL_FPoint p = polygon.vertices[i].position;
        if (!(p.x >= box.x && p.x <= box.x + box.w && p.y >= box.y && p.y <= box.y + box.h)) return false;
    }
    return true;
}

// SDL's software renderer redraws two triangles forming an upright rectangle
// as a plain copy from the texels between its top-left and bottom-right
// corners, in whole texels. That transposes a texture turned by 90 or 270
// degrees (and misplaces a cut one), so those are sent one triangle a call,
// which it cannot pair up. Turned: the texture's x axis, along the quad's
// first edge, runs more up and down than across.
bool turnedOnScreen(const ScreenPolygon& quad) {
    SDL_FPoint a = quad.vertices[0].position, b = quad.vertices[1].position;
    return std::abs(b.x - a.x) < std::abs(b.y - a.y);
}

// True when every edge of the quad runs exactly across or up and down, as SDL
// requires before it draws two triangles as one rectangle copy.
bool uprightRect(const ScreenPolygon& quad) {
    if (quad.count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint a = quad.vertices[i].position, b = quad.vertices[(i + 1) % 4].position;
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, const Camera& camera, SpriteRasters& sprites, uint64_t frame,
                             FrameRecord& record)
    : renderer_(renderer), camera_(camera), sprites_(sprites), frame_(frame), record_(record) {}

// Under an empty clip the draw calls return early.
void RenderContext::setClip(const std::optional<SDL_Rect>& clip) { clip_ = clip; }

void RenderContext::drawSprite(const SpritePtr& sprite, const Affine& worldMatrix, Vec2 size, Vec2 pivot, Color tint) {
    Region rect{{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
    drawSpritePart(sprite, worldMatrix, rect, rect, Region{}, tint);
}

void RenderContext::drawSpritePart(const SpritePtr& sprite, const Affine& worldMatrix, Region fullRect, Region rect,
                                   Region uv, Color tint) {
    if (!sprite || hiddenByClip() || !(tint.a > 0)) return;
    Vec2 scale = pixelScale(worldMatrix);
    Vec2 pixels{std::abs(fullRect.size().x) * scale.x, std::abs(fullRect.size().y) * scale.y};
    if (pixels.x < 0.5f && pixels.y < 0.5f) return;
    if (offScreen(worldMatrix, rect)) return;  // neither rasterised nor drawn
    // The raster height that covers the drawn size in both directions.
    Vec2 native = sprite->nativeSize();
    float rasterHeight = native.x > 0 && native.y > 0 ? std::max(pixels.y, pixels.x * native.y / native.x)
                                                     : std::max(pixels.x, pixels.y);
    rasterHeight *= sprite->density();
    // The raster is asked for and given after the whole frame is recorded, so all
    // of a frame's rasters are asked for together.
    int bucket = sprites_.bucketFor(*sprite, rasterHeight);
    if (record(nullptr, worldMatrix, rect, uv, tint)) record_.sprites.push_back({sprite, bucket, record_.ops.size() - 1});
}

void RenderContext::drawTexture(SDL_Texture* texture, const Affine& worldMatrix, Region rect, Region uv, Color tint) {
    if (!texture) return;
    if (!record(texture, worldMatrix, rect, uv, tint)) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    record_.ops.back().textureSize = std::max({w, h, 1});
}

// Adds the op for a quad; false when nothing of it would show.
bool RenderContext::record(SDL_Texture* texture, const Affine& worldMatrix, Region rect, Region uv, Color tint) {
    if (hiddenByClip() || !(tint.a > 0)) return false;
    DrawOp op;
    op.texture = texture;
    op.polygon = screenQuad(worldMatrix, rect, uv, tint);
    bool turned = turnedOnScreen(op.polygon);
    SDL_FRect guard = guardBox();
    bool cut = !insideBox(op.polygon, guard);
    if (cut) clipToBox(op.polygon, guard);
    op.oneTriangleACall = turned || cut;
    op.triangles = turned || cut || !uprightRect(op.polygon);
    op.clipped = clip_.has_value();
    if (clip_) op.clip = *clip_;
    record_.ops.push_back(op);
    return true;
}

ScreenPolygon RenderContext::screenQuad(const Affine& worldMatrix, Region rect, Region uv, Color tint) const {
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const Vec2 texels[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    const SDL_Color colour{colorByte(tint.r), colorByte(tint.g), colorByte(tint.b), colorByte(tint.a)};
    const float height = static_cast<float>(camera_.screenHeight());
    ScreenPolygon quad;
    quad.count = 4;
    for (int i = 0; i < 4; ++i) {
        ScreenPoint screen = camera_.worldToScreen(worldMatrix.apply(corners[i]));
        quad.vertices[i] = {{screen.x, height - screen.y}, colour, {texels[i].x, 1.0f - texels[i].y}};
    }
    return quad;
}

// Whether the rect, placed by the matrix, lies wholly outside the screen.
bool RenderContext::offScreen(const Affine& worldMatrix, Region rect) const {
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2& corner : corners) {
        ScreenPoint screen = camera_.worldToScreen(worldMatrix.apply(corner));
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    float w = static_cast<float>(camera_.screenWidth()), h = static_cast<float>(camera_.screenHeight());
    return high.x < 0 || high.y < 0 || low.x > w || low.y > h;
}

// Two screens' worth around the screen: far enough that real scenes never
// reach it, near enough that SDL's fixed-point rasteriser stays exact.
SDL_FRect RenderContext::guardBox() const {
    float w = static_cast<float>(camera_.screenWidth()), h = static_cast<float>(camera_.screenHeight());
    return {-2 * w, -2 * h, 5 * w, 5 * h};
}

Vec2 RenderContext::pixelScale(const Affine& worldMatrix) const {
    float perWorldUnit = camera_.pixelsPerWorldUnit();
    return {Vec2{worldMatrix.a, worldMatrix.b}.length() * perWorldUnit,
            Vec2{worldMatrix.c, worldMatrix.d}.length() * perWorldUnit};
}

}  // namespace eng
