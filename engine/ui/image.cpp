// Image helpers.
#include "engine/ui/image.h"

#include "engine/scene/node.h"
#include "engine/scene/rect_size.h"

namespace eng {

void Image::setNativeSize() {
    // Without a sprite there is no size to take, so the node's rect stays as it was.
    if (!sprite) return;
    RectSize* rect = node().getComponent<RectSize>();
    if (!rect) rect = node().addComponent<RectSize>();
    rect->size = sprite->nativeSize();
}

}  // namespace eng
