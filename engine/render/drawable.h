// The hook for things that draw themselves (armatures, particles): a component
// that also implements Drawable is called in its node's place in draw order.
#pragma once

namespace eng {

class RenderContext;

// Implemented by a Component; draw() runs each frame while the component is
// enabled and its node active, clipped like the node's own image would be.
class Drawable {
public:
    virtual ~Drawable() = default;
    // Draws through `context`; must not keep the context or anything it returns.
    virtual void draw(RenderContext& context) = 0;
};

}  // namespace eng
