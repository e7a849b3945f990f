// Text placement: pixel size from the node's world scale, then alignment.
#include "engine/render/draw_text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/color_byte.h"
#include "engine/render/render_context.h"
#include "engine/render/text_rasters.h"
#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"
#include "engine/scene/rect_size.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// The colour as 0xRRGGBB, alpha left out (it is applied when drawing).
uint32_t rgbOf(Color c) {
    return uint32_t{colorByte(c.r)} << 16 | uint32_t{colorByte(c.g)} << 8 | uint32_t{colorByte(c.b)};
}

// Where a line of `size` local units sits in `box` for the alignment.
Region placeLine(Region box, Vec2 size, Text::Align align) {
    float left = align == Text::Align::Left    ? box.min.x
                 : align == Text::Align::Right ? box.max.x - size.x
                                               : (box.min.x + box.max.x - size.x) * 0.5f;
    float bottom = (box.min.y + box.max.y - size.y) * 0.5f;
    return {{left, bottom}, {left + size.x, bottom + size.y}};
}

}  // namespace

void drawText(RenderContext& context, TextRasters& lines, const Text& text) {
    if (text.text.empty()) return;
    const Node& node = text.node();
    float alpha = text.color.a * groupAlpha(node);
    if (!(alpha > 0)) return;
    const Affine& matrix = node.worldMatrix();
    float pixelsPerUnit = context.pixelScale(matrix).y;
    float pixelSize = text.fontSize * pixelsPerUnit;
    if (!(pixelSize >= 1)) return;  // too small to see, or not a size at all
    int size = static_cast<int>(std::lround(std::min(pixelSize, static_cast<float>(TextRasters::kMaxPixelSize))));
    TextRaster line = lines.raster(text.text, size, rgbOf(text.color), context.frame());
    if (!line.texture) return;

    // One texture pixel per screen pixel along the node's y axis.
    float unitsPerPixel = text.fontSize / static_cast<float>(size);
    Vec2 lineSize{static_cast<float>(line.width) * unitsPerPixel, static_cast<float>(line.height) * unitsPerPixel};
    const RectSize* rect = node.getComponent<RectSize>();
    Region box = rect ? Region{rect->min(), rect->max()} : Region{{0, 0}, {0, 0}};
    context.drawTexture(line.texture, matrix, placeLine(box, lineSize, text.align), Region{}, {1, 1, 1, alpha});
}

}  // namespace eng
