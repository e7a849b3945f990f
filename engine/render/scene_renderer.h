// Draws a world's scene with an SDL renderer: every node of the draw list
// (engine/ui/draw_order.h) back to front — images, text and Drawable
// components, in the order they sit on their node — each clipped to its masks
// (a turned mask clips to the upright box around it). Draws in output pixels:
// the camera's screen size should be the renderer's output size, with no SDL
// logical size or scale set. Does not present the frame.
#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite_rasters.h"
#include "engine/render/text_rasters.h"
#include "engine/ui/draw_order.h"

struct SDL_Renderer;

namespace eng {

class World;
class RenderContext;

class SceneRenderer {
public:
    // Textures and text lines not drawn for this many frames are freed.
    static constexpr uint64_t kKeepUnusedFrames = 300;

    // Draws with `renderer`, which it does not own and which must outlive it.
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The colour the frame is cleared to (black unless set).
    void setClearColor(Color c) { clearColor_ = c; }
    // Clears and draws the world's scene for world.camera()'s screen size (pixels).
    void draw(World& world);
    // Drops rasterised sprites and text (call after a resize).
    void clearRasterCache();
    // Draws text with this font file instead of the one found at run time.
    void setFontFile(std::string path) { lines_.setFontFile(std::move(path)); }
    // The SDL renderer drawn with.
    SDL_Renderer* sdl() const { return renderer_; }

    // Sprite textures and text lines held now (for tests and tools).
    size_t spriteRasterCount() const { return sprites_.size(); }
    size_t textLineCount() const { return lines_.size(); }

private:
    void clear();
    void drawEntry(RenderContext& context, const DrawEntry& entry);
    std::optional<SDL_Rect> clipOf(int mask) const;

    SDL_Renderer* renderer_;
    Color clearColor_ = Color::black();
    SpriteRasters sprites_;
    TextRasters lines_;
    DrawList drawList_;
    std::vector<SDL_Rect> clips_;
    uint64_t frame_ = 0;
};

}  // namespace eng
