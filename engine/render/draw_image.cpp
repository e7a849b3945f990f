// Image quads: the local rect, the filled part or the nine parts of a sliced sprite, and their texture coordinates.
#include "engine/render/draw_image.h"

#include <algorithm>

#include "engine/render/render_context.h"
#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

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

// A sliced sprite over `full` in nine parts: corners at their native size
// (shrunk alike when the rect is too small for both), edges stretched along
// their length, the middle both ways. The raster is the sprite's native size
// at the drawn scale, however large the rect.
void drawSliced(RenderContext& context, const Image& image, Region full, Color tint) {
    const Sprite& sprite = *image.sprite;
    const SpriteSlice& b = sprite.slice();
    Vec2 native = sprite.nativeSize();
    Vec2 size = full.size();
    float shrinkX = b.left + b.right > size.x ? size.x / (b.left + b.right) : 1.0f;
    float shrinkY = b.bottom + b.top > size.y ? size.y / (b.bottom + b.top) : 1.0f;
    const float xs[4] = {full.min.x, full.min.x + b.left * shrinkX, full.max.x - b.right * shrinkX, full.max.x};
    const float ys[4] = {full.min.y, full.min.y + b.bottom * shrinkY, full.max.y - b.top * shrinkY, full.max.y};
    const float us[4] = {0, b.left / native.x, 1 - b.right / native.x, 1};
    const float vs[4] = {0, b.bottom / native.y, 1 - b.top / native.y, 1};  // y up
    Region raster{full.min, full.min + native};
    const Affine& matrix = image.node().worldMatrix();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (!(xs[column + 1] > xs[column]) || !(ys[row + 1] > ys[row])) continue;
            Region part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            Region uv{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
            context.drawSpritePart(image.sprite, matrix, raster, part, uv, tint);
        }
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
    if (image.sprite->slice().any() && image.fill == Image::Fill::None) {
        drawSliced(context, image, full, tint);
        return;
    }
    FilledPart part = filledPart(full, image.fill, std::min(amount, 1.0f));
    context.drawSpritePart(image.sprite, node.worldMatrix(), full, part.rect, part.uv, tint);
}

}  // namespace eng
