// What a frame draws through: the camera, the clip of the node being drawn and
// textured quads placed by a world matrix. World space is y up; the context
// flips to SDL's y-down pixels once, when it makes the vertices.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_ops.h"
#include "engine/render/screen_polygon.h"
#include "engine/resources/sprite.h"
#include "engine/scene/camera.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SpriteRasters;

// An axis-aligned box: a rect in a node's local units, or texture
// coordinates (0..1, y up: (0, 0) is the bottom-left of the texture).
struct Region {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    Vec2 size() const { return max - min; }
};

// What a frame records: its draw operations and the sprite rasters they need.
struct FrameRecord {
    std::vector<DrawOp> ops;
    std::vector<SpriteUse> sprites;
    void clear() {
        ops.clear();
        sprites.clear();
    }
};

// Valid for one SceneRenderer::draw call; Drawables must not keep it. Draws are
// recorded, not sent: the scene renderer gives sprites their rasters and sends
// the frame once every node has drawn.
class RenderContext {
public:
    // One frame's context; made by the scene renderer, which owns everything it refers to.
    RenderContext(SDL_Renderer* renderer, const Camera& camera, SpriteRasters& sprites, uint64_t frame,
                  FrameRecord& record);

    // The SDL renderer, for runtimes that draw with their own textures.
    SDL_Renderer* sdl() const { return renderer_; }
    // The camera that maps world units to screen pixels.
    const Camera& camera() const { return camera_; }
    // The frame's number, counted by the scene renderer (cache bookkeeping).
    uint64_t frame() const { return frame_; }

    // The current clip in SDL pixels (y down), or none when nothing clips.
    const std::optional<SDL_Rect>& clip() const { return clip_; }
    // Limits what follows to `clip` (an empty rect hides everything).
    void setClip(const std::optional<SDL_Rect>& clip);

    // Draws `sprite` over a `size` rect in the matrix's local units with
    // `pivot` (0..1 of the size) at the local origin, tinted by `tint`.
    void drawSprite(const SpritePtr& sprite, const Affine& worldMatrix, Vec2 size, Vec2 pivot, Color tint);
    // Draws the `uv` part of `sprite` over the local rect `rect`. The raster is
    // chosen for the whole sprite, whose full rect is `fullRect`.
    void drawSpritePart(const SpritePtr& sprite, const Affine& worldMatrix, Region fullRect, Region rect, Region uv,
                        Color tint);
    // Draws the `uv` part of `texture` over the local rect `rect`, tinted.
    void drawTexture(SDL_Texture* texture, const Affine& worldMatrix, Region rect, Region uv, Color tint);

    // Screen pixels per local unit along the matrix's x and y axes.
    Vec2 pixelScale(const Affine& worldMatrix) const;

private:
    ScreenPolygon screenQuad(const Affine& worldMatrix, Region rect, Region uv, Color tint) const;
    SDL_FRect guardBox() const;
    bool offScreen(const Affine& worldMatrix, Region rect) const;
    bool record(SDL_Texture* texture, const Affine& worldMatrix, Region rect, Region uv, Color tint);
    bool hiddenByClip() const { return clip_ && (clip_->w <= 0 || clip_->h <= 0); }

    SDL_Renderer* renderer_;
    const Camera& camera_;
    SpriteRasters& sprites_;
    uint64_t frame_;
    FrameRecord& record_;
    std::optional<SDL_Rect> clip_;
};

}  // namespace eng
