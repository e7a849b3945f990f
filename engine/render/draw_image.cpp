// Image quads: the local rect, the filled part and its texture coordinates.
#include "engine/render/draw_image.h"

#include <algorithm>

#include "engine/render/render_context.h"
#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_size.h"

namespace eng {
namespace {

// The node's rect, or the sprite's native size centred on the node.
Region localRect(const Node& node, const Sprite& sprite) {
    if (const RectSize* rect = node.getComponent<RectSize>()) return {rect->min(), rect->max()};
    Vec2 half = sprite.nativeSize() * 0.5f;
    return {{-half.x, -half.y}, half};
}

struct FilledPart {
    Region rect;
    Region uv;
};

// The part left by a fill of `amount` (0..1): from the left, or from the bottom.
FilledPart filledPart(Region full, Image::Fill fill, float amount) {
    FilledPart part{full, Region{}};
    if (fill == Image::Fill::Vertical) {
        part.rect.max.y = lerp(full.min.y, full.max.y, amount);
        part.uv.max.y = amount;
    } else if (fill != Image::Fill::None) {  // Horizontal, and Radial drawn the same way
        part.rect.max.x = lerp(full.min.x, full.max.x, amount);
        part.uv.max.x = amount;
    }
    return part;
}

}  // namespace

void drawImage(RenderContext& context, const Image& image) {
    if (!image.sprite) return;
    const Node& node = image.node();
    Color tint = image.color;
    tint.a *= groupAlpha(node);
    if (!(tint.a > 0)) return;
    float amount = image.fill == Image::Fill::None ? 1.0f : image.fillAmount;
    if (!(amount > 0)) return;  // also drops NaN
    Region full = localRect(node, *image.sprite);
    FilledPart part = filledPart(full, image.fill, std::min(amount, 1.0f));
    context.drawSpritePart(image.sprite, node.worldMatrix(), full, part.rect, part.uv, tint);
}

}  // namespace eng
