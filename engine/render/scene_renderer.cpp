// The frame: clear, list the nodes, clip rects, draw each node's components.
#include "engine/render/scene_renderer.h"

#include <SDL.h>

#include "engine/render/color_byte.h"
#include "engine/render/draw_image.h"
#include "engine/render/draw_text.h"
#include "engine/render/drawable.h"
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

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), lines_(renderer) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(World& world) {
    if (!renderer_) return;
    ++frame_;
    clear();
    drawList_.build(world);
    // Needs the list just built: clips_ gets one rect per mask in list order, which lets clipOf()
    // index it with entry.clip.
    maskClipRects(drawList_, world.camera(), clips_);
    RenderContext context(renderer_, world.camera(), sprites_, frame_);
    for (const DrawEntry& entry : drawList_.entries()) drawEntry(context, entry);
    // Otherwise the last entry's clip would stay on the renderer for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // frame_ is unsigned, so subtracting in the first 300 frames would wrap or give 0; the first
    // sweep comes at frame 301 with a limit of 1.
    if (frame_ > kKeepUnusedFrames) {
        sprites_.dropUnusedBefore(frame_ - kKeepUnusedFrames);
        lines_.dropUnusedBefore(frame_ - kKeepUnusedFrames);
    }
}

void SceneRenderer::clearRasterCache() {
    sprites_.clear();
    lines_.clear();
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
    for (size_t i = 0; i < node.componentCount() && node.alive(); ++i) {
        Component* component = node.component(i);
        if (!component->alive() || !component->enabled()) continue;
        if (auto* image = detail::asComponent<Image>(component)) {
            // Skips just this image; text and Drawables on the same node are still drawn.
            if (hidesOwnImage(node)) continue;
            // An image that is not maskable ignores every mask around it.
            context.setClip(image->maskable ? clipOf(entry.clip) : std::nullopt);
            drawImage(context, *image);
        } else if (auto* text = detail::asComponent<Text>(component)) {
            context.setClip(clipOf(entry.clip));
            drawText(context, lines_, *text);
        } else if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            context.setClip(clipOf(entry.clip));
            drawable->draw(context);
        }
    }
}

std::optional<SDL_Rect> SceneRenderer::clipOf(int mask) const {
    // No clip means unclipped, unlike an empty rect in clips_, which hides everything.
    if (mask < 0 || mask >= static_cast<int>(clips_.size())) return std::nullopt;
    return clips_[mask];
}

}  // namespace eng
