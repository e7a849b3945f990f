// Draws a world's scene with an SDL renderer: every node of the draw list
// (engine/ui/draw_order.h) back to front — images, text and Drawable
// components, in the order they sit on their node — each clipped to its masks
// (a turned mask clips to the upright box around it). Draws in output pixels:
// the camera's screen size should be the renderer's output size, with no SDL
// logical size or scale set. Does not present the frame.
//
// A frame is recorded first (render_context.h), then every sprite raster it
// needs is asked for at once from the worker threads. By default a frame waits
// for all of them; with a raster wait set, it waits at most that long and draws
// the rest with another size of the same sprite (or a small one made at once)
// until the right one is ready. Opaque rasters are drawn without blending, and
// nothing under a full-screen opaque one is drawn or cleared. With unchanged
// frames skipped, a frame equal to the last one is not drawn at all; with
// only changes redrawn, a target found to keep its last frame
// (kept_pixels_check.h) gets only the rectangles where the frames differ.
// With ambient motion paced, a frame that changes only ambient motion waits
// for the pacer's turn (frame_pacer.h).
#pragma once

#include <SDL_rect.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/kept_pixels_check.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_rasters.h"
#include "engine/render/text_rasters.h"
#include "engine/ui/draw_order.h"

struct SDL_Renderer;

namespace eng {

class World;
class RenderContext;

// Frames a renderer was asked for: drawn whole, drawn only where they changed, unchanged and not
// drawn, or changed only by ambient motion and held back until the pacer's turn.
struct DrawnFrames {
    uint64_t whole = 0;
    uint64_t inPart = 0;
    uint64_t unchanged = 0;
    uint64_t held = 0;
};

class SceneRenderer {
public:
    // Textures and text lines not drawn for this many frames are freed.
    static constexpr uint64_t kKeepUnusedFrames = 120;

    // Draws with `renderer`, which it does not own and which must outlive it;
    // null until setRenderer (a window still being opened).
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The colour the frame is cleared to (black unless set).
    void setClearColor(Color c) { clearColor_ = c; }
    // Clears and draws the world's scene for world.camera()'s screen size
    // (pixels). `sharp`: wait for every raster whatever the raster wait (captures).
    // Returns false when unchanged frames are skipped and this one was: what the
    // target shows is already this frame.
    bool draw(World& world, bool sharp = false);
    // Records the world's frame and asks the workers for small stand-ins of its
    // sprites without drawing, so they are made while the window opens and the
    // next frame shows them at once (then the right sizes); text waits for the
    // renderer. For world.camera()'s screen size.
    void prepare(World& world);
    // The renderer to draw with from now on (once, when it was made after this).
    void setRenderer(SDL_Renderer* renderer);
    // Frames equal to the last drawn one are not drawn (windows); off unless set.
    void setSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    // Draws only where a frame differs from the last one once the target is
    // found to keep what it showed (windows; implies skipping unchanged frames).
    void setRedrawOnlyChanges(bool only) { onlyChanges_ = only; }
    // Frames that change only ambient motion are drawn at the pacer's gentle rate; frames where
    // play moves something, or drawn while the pointer is down, at once (windows; needs
    // unchanged frames skipped). Off unless set.
    void setPaceAmbientMotion(bool pace) { paceAmbient_ = pace; }
    // How long a frame waits for its rasters before stand-ins are drawn; none: no limit.
    void setRasterWait(std::optional<std::chrono::milliseconds> wait) { rasterWait_ = wait; }
    // New texture bytes a frame with stand-ins makes at most (tests; SpriteRasters::kUploadBytesPerFrame).
    void setUploadBytesPerFrame(size_t bytes) { sprites_.setUploadBytesPerFrame(bytes); }
    // Worker threads for rasters (0: the main thread makes them when a frame waits).
    void setRasterThreads(int threads) { sprites_.setThreads(threads); }
    // Draws the next frame even when it is unchanged (the window was exposed, the target drawn over).
    void redrawNext() { redraw_ = true; }
    // Drops rasterised sprites and text (call after a resize).
    void clearRasterCache();
    // Draws text with this font file instead of the one found at run time.
    void setFontFile(std::string path) { lines_.setFontFile(std::move(path)); }
    // The SDL renderer drawn with.
    SDL_Renderer* sdl() const { return renderer_; }

    // Sprite textures and text lines held now (for tests and tools).
    size_t spriteRasterCount() const { return sprites_.size(); }
    size_t textLineCount() const { return lines_.size(); }
    // What the sprite cache made and holds.
    const RasterStats& rasterStats() const { return sprites_.stats(); }
    const DrawnFrames& drawnFrames() const { return drawnFrames_; }
    // The budget of sprite texture bytes for the current screen.
    size_t textureBudget() const { return sprites_.budget(); }
    // Holds the budget at `bytes` whatever the screen (tests, tools).
    void setTextureBudget(size_t bytes) { sprites_.setBudget(bytes); }

private:
    void clear();
    void advanceFrame(const World& world);
    // Lists the frame's ops and the sprite rasters they need (asked for by the caller).
    void record(World& world);
    void giveRasters(bool standIns);
    void send(int width, int height);
    // Redraws the rectangles where this frame differs from the one on the target.
    void sendWhole(int width, int height);
    void sendChanges(const std::vector<SDL_Rect>& regions, int width, int height);
    void fillWithClearColor(const SDL_Rect& rect);
    bool clearColorChanged() const;
    bool heldForPace(World& world);
    std::optional<size_t> lastCovering(const SDL_Rect& rect) const;
    void drawEntry(RenderContext& context, const DrawEntry& entry);
    std::optional<SDL_Rect> clipOf(int mask) const;

    SDL_Renderer* renderer_;
    Color clearColor_ = Color::black();
    SpriteRasters sprites_;
    TextRasters lines_;
    DrawList drawList_;
    std::vector<SDL_Rect> clips_;
    FrameRecord record_;
    std::vector<DrawOp> lastOps_;  // the frame on the target now
    Color lastClearColor_ = Color::black();
    bool software_ = false;  // SDL's software renderer, with its limits (software_tiles.h)
    bool skipUnchanged_ = false;
    bool onlyChanges_ = false;
    bool paceAmbient_ = false;
    FramePacer pacer_;
    KeptPixelsCheck keptPixels_;
    int lastWidth_ = 0, lastHeight_ = 0;  // the size of the frame on the target
    DrawnFrames drawnFrames_;
    bool redraw_ = true;
    bool prepared_ = false;  // the next frame was prepared: it shows what is ready without waiting
    std::optional<std::chrono::milliseconds> rasterWait_;
    uint64_t frame_ = 0;  // counts the world's frames (at least one a draw): the age of rasters
    long lastWorldFrame_ = -1;
};

}  // namespace eng
