// Dragging the list bar's icon strip.
#include "game/shopfloor/horizontal_swap.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/shopfloor/direction_ui_controler.h"

namespace game {

bool HorizontalSwap::InitThePoss() {
    eng::Node* parent = node().parent();
    DirectionUIControler* bar = parent ? parent->getComponentInParent<DirectionUIControler>() : nullptr;
    if (!bar) {
        eng::log::error("HorizontalSwap: no DirectionUIControler above " + node().path() + "; the strip stays put");
        return false;
    }
    minPosX = bar->minPosition;
    maxPosX = bar->maxPosition;
    return true;
}

// The finger's x in layout units, so the strip follows it one to one on any screen size.
float HorizontalSwap::PointerX(const eng::PointerEventData& e) const {
    return world().camera().screenToCanvasLength(e.screen.x);
}

void HorizontalSwap::onDragBegin(const eng::PointerEventData& e) {
    if (minPosX == maxPosX) InitThePoss();
    offectX = PointerX(e) - node().localPosition().x;
}

void HorizontalSwap::onDrag(const eng::PointerEventData& e) {
    if (minPosX == maxPosX) return;  // no limits yet: a strip without its bar does not move
    float x = std::max(std::min(PointerX(e) - offectX, maxPosX), minPosX);
    node().setLocalPosition({x, 0, 0});
}

}  // namespace game
