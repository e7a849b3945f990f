// Button tap dispatch.
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"

namespace eng {

bool Button::acceptsTaps() const { return interactable && isActiveAndEnabled() && groupInteractable(node()); }

void Button::press() {
    if (!acceptsTaps()) return;
    // Copy: an action may add or remove actions, or destroy the button (whose
    // memory lasts to the end of the frame, so every action of this tap runs).
    auto actions = actions_;
    for (auto& action : actions)
        if (action) action();
}

}  // namespace eng
