// Hiding the locked choices of a row when offers are off.
#include "game/panels/free_choices.h"

#include "engine/scene/node.h"
#include "game/core/grownup_settings.h"

namespace game {

// Deactivates the locked choices, then sets the others around the row's middle. Middle and step
// come from the row's first and last entries, even hidden ones.
void OfferOnlyFreeChoices(const std::vector<Choice>& row) {
    if (grownups::OffersOn() || row.empty()) return;
    std::vector<eng::Node*> free;
    for (const Choice& choice : row) {
        if (!choice.node) continue;
        if (choice.locked) choice.node->setActive(false);
        else free.push_back(choice.node);
    }
    // A row of one would make the step below divide by zero.
    if (row.size() < 2 || !row.front().node || !row.back().node || free.empty()) return;
    eng::Vec3 first = row.front().node->localPosition(), last = row.back().node->localPosition();
    eng::Vec3 middle = (first + last) * 0.5f;
    eng::Vec3 step = (last - first) * (1.0f / static_cast<float>(row.size() - 1));
    float half = static_cast<float>(free.size() - 1) / 2;
    // Four choices at x 0 to 300 with two free: middle 150, step 100, half 0.5, so they land at
    // 100 and 200.
    for (size_t i = 0; i < free.size(); ++i) free[i]->setLocalPosition(middle + step * (static_cast<float>(i) - half));
}

}  // namespace game
