// Draws a Text component: one line at its font size, aligned in the node's
// rect (or around the node's position without one) and centred vertically.
#pragma once

namespace eng {

class RenderContext;
class Text;
class TextRasters;

// Draws `text` through `context`, its line rendered and cached by `lines`.
void drawText(RenderContext& context, TextRasters& lines, const Text& text);

}  // namespace eng
