// Fade-group queries up the hierarchy.
#include "engine/ui/fade_group.h"

#include "engine/scene/node.h"

namespace eng {

float groupAlpha(const Node& node) {
    float alpha = 1.0f;
    for (const Node* n = &node; n; n = n->parent())
        for (FadeGroup* g : n->getComponents<FadeGroup>())
            if (g->enabled()) alpha *= g->alpha;
    return alpha;
}

bool groupInteractable(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (FadeGroup* g : n->getComponents<FadeGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace eng
