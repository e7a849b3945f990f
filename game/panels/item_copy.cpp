// The copy of a tapped item.
#include "game/panels/item_copy.h"

#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

eng::Node* CopyOverItself(eng::Node& item) {
    // Made as a child at the item's own place, then lifted to the item's parent keeping its place on
    // screen, so it starts exactly over the item.
    eng::Node* copy = eng::clone(item, &item);
    if (!copy) return nullptr;
    copy->setLocalPosition({0, 0, 0});
    copy->setLocalRotation({0, 0, 0});
    copy->setLocalScale({1, 1, 1});
    copy->setParent(item.parent(), true);
    for (eng::Button* button : copy->getComponentsInChildren<eng::Button>(true)) button->destroy();
    for (eng::Image* image : copy->getComponentsInChildren<eng::Image>(true)) image->takesTaps = false;
    return copy;
}

}  // namespace game
