// With rewarded-video offers off (the grown-ups' corner), a choice that a video would unlock is
// not offered at all: it is hidden, and the free choices of its row close up around the row's
// middle at the row's own spacing, so no gap shows where it stood.
#pragma once

#include <vector>

namespace eng {
class Node;
}

namespace game {

struct Choice {
    eng::Node* node = nullptr;
    bool locked = false;  // a video unlocks it
};

// `row` is one line of evenly spaced choices, in order. With offers on nothing changes.
void OfferOnlyFreeChoices(const std::vector<Choice>& row);

}  // namespace game
