// Sets the alpha of its node and every child (multiplied down the tree) and
// says whether they take input: interactable false keeps buttons from acting,
// blocksInput false lets taps pass through to what lies below.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class FadeGroup final : public Component {
    ENG_COMPONENT(FadeGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksInput = true;

    void fields(Fields& f) override {
        f("alpha", alpha);
        f("interactable", interactable);
        f("blocksInput", blocksInput);
    }
};

// The product of every enabled fade group's alpha from `node` up to the top.
float groupAlpha(const class Node& node);
// False when any enabled fade group from `node` up is not interactable.
bool groupInteractable(const class Node& node);

}  // namespace eng
