// The guide hand's press, played anywhere: a fresh copy of the "Hind" template that presses once
// and goes.
#pragma once

#include "engine/base/math.h"

namespace eng {
class Node;
}

namespace game {

// Stateless: panels that time their own hints call it directly; the guide component uses it too.
class ShowHindClickClass {
public:
    // Seconds one press lasts; the hand is destroyed when it ends.
    static constexpr float kPressSeconds = 0.8f;

    // Creates the hand as the last child of `parent` at world position `position` and plays one
    // press: to scale 0.8 and 20 degrees in 0.4 s, back to scale 1 and 0 degrees in 0.4 s. Null
    // (logged) when `parent` is missing or the template could not be made.
    static eng::Node* ClickGruid(eng::Vec2 position, eng::Node* parent);
};

}  // namespace game
