// Draws an Image component: its sprite over the node's rect (or the sprite's
// native size), tinted by its colour and fade groups, filled in part when set.
#pragma once

namespace eng {

class Image;
class RenderContext;

// Draws `image` through `context`, clipped by the context's current clip.
// Radial fill is drawn as horizontal fill.
void drawImage(RenderContext& context, const Image& image);

}  // namespace eng
