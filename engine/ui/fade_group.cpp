// Fade-group queries up the hierarchy. They run for every drawn node, so they
// walk the components in place instead of collecting them.
#include "engine/ui/fade_group.h"

#include "engine/scene/node.h"

namespace eng {
namespace {

template <class Visit>
void forEachGroupAbove(const Node& node, Visit visit) {
    for (const Node* n = &node; n; n = n->parent())
        for (size_t i = 0; i < n->componentCount(); ++i) {
            Component* c = n->component(i);
            if (!c->alive() || !c->enabled()) continue;
            if (auto* g = detail::asComponent<FadeGroup>(c)) visit(*g);
        }
}

}  // namespace

float groupAlpha(const Node& node) {
    float alpha = 1.0f;
    forEachGroupAbove(node, [&](const FadeGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool groupInteractable(const Node& node) {
    bool interactable = true;
    forEachGroupAbove(node, [&](const FadeGroup& g) { interactable = interactable && g.interactable; });
    return interactable;
}

}  // namespace eng
