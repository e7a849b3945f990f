// A button that squashes under the finger: the moment it is pressed it dips a little and springs
// back, so every press shows it was felt, before its action runs on the release.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {
class Node;
}

namespace game {

// On a button node with no motion of its own on a press (the close buttons, home). A button
// already in motion (pulsing) keeps that motion. Not for a button whose tap is refused while it
// moves (the signs, the list bar's arrows): those answer with their own motion on the tap.
class PressSquash final : public eng::Component, public eng::PointerDownHandler {
    ENG_COMPONENT(PressSquash)
public:
    static constexpr float kDip = 0.88f;             // times its size at the bottom of the squash
    static constexpr float kDipSeconds = 0.05f;
    static constexpr float kBackSeconds = 0.08f;

    void fields(eng::Fields&) override {}
    void onPointerDown(const eng::PointerEventData& e) override;

    // Adds one to `button` unless it has one.
    static void AddTo(eng::Node& button);
};

}  // namespace game
