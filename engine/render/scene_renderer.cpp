// The frame: clear, list the nodes, clip rects, draw each node's components.
#include "engine/render/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/input/pointer.h"
#include "engine/render/changed_regions.h"
#include "engine/render/color_byte.h"
#include "engine/render/draw_image.h"
#include "engine/render/draw_text.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_motion.h"
#include "engine/render/mask_clips.h"
#include "engine/render/render_context.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// True when an enabled mask on the node hides the node's own image.
bool hidesOwnImage(const Node& node) {
    // One enabled mask with showMaskImage off is enough, whatever other masks the node carries.
    for (size_t i = 0; i < node.componentCount(); ++i) {
        const auto* mask = detail::asComponent<Mask>(node.component(i));
        if (mask && mask->alive() && mask->enabled() && !mask->showMaskImage) return true;
    }
    return false;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(nullptr), sprites_(nullptr), lines_(nullptr) {
    setRenderer(renderer);
}

void SceneRenderer::setRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    sprites_.setRenderer(renderer);
    lines_.setRenderer(renderer);
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    redraw_ = true;
}

// Only quick small rasters are made now: the first frame shows them at once and
// the right sizes follow a few frames later.
void SceneRenderer::prepare(World& world) {
    advanceFrame(world);
    sprites_.setScreenSize(world.camera().screenWidth(), world.camera().screenHeight());
    record(world);
    for (const SpriteUse& use : record_.sprites)
        sprites_.request(use.sprite, sprites_.standInBucket(*use.sprite, use.bucket), frame_, true);
    prepared_ = true;
}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::draw(World& world, bool sharp) {
    if (!renderer_) return false;
    auto started = std::chrono::steady_clock::now();
    advanceFrame(world);
    const Camera& camera = world.camera();
    sprites_.setScreenSize(camera.screenWidth(), camera.screenHeight());
    record(world);
    for (const SpriteUse& use : record_.sprites) sprites_.request(use.sprite, use.bucket, frame_);
    std::optional<SpriteRasters::Clock::time_point> deadline;
    if (rasterWait_ && !sharp) deadline = started + (prepared_ ? std::chrono::milliseconds(0) : *rasterWait_);
    prepared_ = false;
    sprites_.waitForRequested(frame_, deadline);
    giveRasters(deadline.has_value());
    sprites_.endFrame(frame_, kKeepUnusedFrames);
    if (frame_ > kKeepUnusedFrames) lines_.dropUnusedBefore(frame_ - kKeepUnusedFrames);
    // While the target is being checked every frame is drawn, so no mark stays on screen.
    bool skipping = onlyChanges_ ? keptPixels_.decided() : skipUnchanged_;
    bool unchanged = skipping && !redraw_ && !clearColorChanged() && sameOps(record_.ops, lastOps_);
    if (unchanged) {
        ++drawnFrames_.unchanged;
        return false;
    }
    if (skipping && heldForPace(world)) {
        ++drawnFrames_.held;
        return false;
    }
    send(camera.screenWidth(), camera.screenHeight());
    return true;
}

// A changed frame the pacer holds back: only ambient motion changed and its turn has not come.
// A frame that must be drawn whole (the window was exposed, the colour changed) counts as play.
bool SceneRenderer::heldForPace(World& world) {
    if (!paceAmbient_) return false;
    const Pointer& pointer = world.pointer();
    bool touching = pointer.held() || pointer.wentDownThisFrame() || pointer.wentUpThisFrame();
    FrameMotion motion =
        redraw_ || clearColorChanged() ? FrameMotion::play : motionBetween(record_.ops, lastOps_);
    return !pacer_.shouldDraw(motion, touching, world.clock().time());
}

// Rasters age by the world's frames, so a headless run that draws only for
// its captures still lets go of what it stopped drawing.
void SceneRenderer::advanceFrame(const World& world) {
    long worldFrame = world.clock().frameCount();
    frame_ += static_cast<uint64_t>(std::max(1L, worldFrame - lastWorldFrame_));
    lastWorldFrame_ = worldFrame;
}

void SceneRenderer::record(World& world) {
    record_.clear();
    drawList_.build(world);
    maskClipRects(drawList_, world.camera(), clips_);
    RenderContext context(renderer_, world.camera(), sprites_, frame_, record_);
    for (const DrawEntry& entry : drawList_.entries()) drawEntry(context, entry);
}

// Each recorded sprite gets its raster: a texture, or a plain colour as a filled polygon.
void SceneRenderer::giveRasters(bool standIns) {
    for (const SpriteUse& use : record_.sprites) {
        DrawOp& op = record_.ops[use.op];
        SpriteRaster raster = sprites_.raster(use.sprite, use.bucket, frame_, standIns);
        if (!raster) {
            op.polygon.count = 0;  // drawn as nothing
            continue;
        }
        Uint8 alpha = op.polygon.vertices[0].color.a;
        if (raster.plain) {
            auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
            for (SDL_Vertex& v : op.polygon.vertices)
                v.color = {times(v.color.r, raster.colour.r), times(v.color.g, raster.colour.g),
                           times(v.color.b, raster.colour.b), times(v.color.a, raster.colour.a)};
            alpha = times(alpha, raster.colour.a);
        } else {
            op.texture = raster.texture;
            op.textureSize = std::max({raster.width, raster.height, 1});
        }
        op.blend = raster.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    }
}

// Redraws only the changed rectangles when the target holds the last frame at
// this size and they are under half the screen; otherwise the whole frame.
void SceneRenderer::send(int width, int height) {
    bool whole = redraw_ || !onlyChanges_ || !keptPixels_.kept() || width != lastWidth_ || height != lastHeight_ ||
                 clearColorChanged();
    if (onlyChanges_) keptPixels_.beforeFrame(renderer_);
    if (!whole) {
        std::vector<SDL_Rect> regions = changedRegions(record_.ops, lastOps_, width, height);
        long area = 0;
        for (const SDL_Rect& r : regions) area += static_cast<long>(r.w) * r.h;
        whole = area * 2 > static_cast<long>(width) * height;
        if (!whole) {
            sendChanges(regions, width, height);
            ++drawnFrames_.inPart;
        }
    }
    if (whole) {
        sendWhole(width, height);
        ++drawnFrames_.whole;
        if (onlyChanges_) keptPixels_.afterWholeFrame(renderer_);
    }
    lastOps_ = record_.ops;
    lastClearColor_ = clearColor_;
    lastWidth_ = width;
    lastHeight_ = height;
    redraw_ = false;
}

// In each rectangle: from the last op that covers it opaquely (or the clear colour), what falls inside.
void SceneRenderer::sendChanges(const std::vector<SDL_Rect>& regions, int width, int height) {
    for (const SDL_Rect& region : regions) {
        std::optional<size_t> cover = lastCovering(region);
        if (!cover) fillWithClearColor(region);
        submitOps(renderer_, record_.ops, cover.value_or(0), software_, width, height, &region);
    }
}

// The last op that paints all of `rect` without blending: nothing under it shows there.
std::optional<size_t> SceneRenderer::lastCovering(const SDL_Rect& rect) const {
    for (size_t i = record_.ops.size(); i-- > 0;)
        if (coversOpaquely(record_.ops[i], rect)) return i;
    return std::nullopt;
}

bool SceneRenderer::clearColorChanged() const {
    return std::memcmp(&clearColor_, &lastClearColor_, sizeof(Color)) != 0;
}

void SceneRenderer::fillWithClearColor(const SDL_Rect& rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colorByte(clearColor_.r), colorByte(clearColor_.g), colorByte(clearColor_.b),
                           colorByte(clearColor_.a));
    SDL_RenderFillRect(renderer_, &rect);
}

// Clears (unless a full-screen opaque op covers everything) and sends the ops from the last such op.
void SceneRenderer::sendWhole(int width, int height) {
    std::optional<size_t> cover = lastCovering({0, 0, width, height});
    if (!cover) clear();
    submitOps(renderer_, record_.ops, cover.value_or(0), software_, width, height);
}

void SceneRenderer::clearRasterCache() {
    sprites_.clear();
    lines_.clear();
    redraw_ = true;
}

void SceneRenderer::clear() {
    // A new RenderContext takes it that no clip is set, and its setClip() skips a clip equal to
    // the one it remembers. A clip left on the renderer would therefore still cut unmasked nodes.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, colorByte(clearColor_.r), colorByte(clearColor_.g), colorByte(clearColor_.b),
                           colorByte(clearColor_.a));
    SDL_RenderClear(renderer_);
}

// The node's components in their order; a Drawable may have destroyed the node meanwhile.
void SceneRenderer::drawEntry(RenderContext& context, const DrawEntry& entry) {
    Node& node = *entry.node;
    size_t firstOp = record_.ops.size();
    for (size_t i = 0; i < node.componentCount() && node.alive(); ++i) {
        Component* component = node.component(i);
        if (!component->alive() || !component->enabled()) continue;
        if (auto* image = detail::asComponent<Image>(component)) {
            if (hidesOwnImage(node)) continue;
            context.setClip(image->maskable ? clipOf(entry.clip) : std::nullopt);
            drawImage(context, *image);
        } else if (auto* text = detail::asComponent<Text>(component)) {
            if (!renderer_) continue;  // lines become textures at once
            context.setClip(clipOf(entry.clip));
            drawText(context, lines_, *text);
        } else if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            context.setClip(clipOf(entry.clip));
            drawable->draw(context);
        }
    }
    for (size_t i = firstOp; i < record_.ops.size(); ++i) record_.ops[i].ambient = entry.ambient;
}

std::optional<SDL_Rect> SceneRenderer::clipOf(int mask) const {
    // No clip means unclipped, unlike an empty rect in clips_, which hides everything.
    if (mask < 0 || mask >= static_cast<int>(clips_.size())) return std::nullopt;
    return clips_[mask];
}

}  // namespace eng
