// The title scene: the breathing start button that opens the shop, and the
// tap sound of every press on the title.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/draw_order.h"

namespace game {

class LoadControler final : public eng::Component {
    ENG_COMPONENT(LoadControler)
public:
    void onStart() override;
    void onFrame(float dt) override;

private:
    eng::DrawList drawList_;  // reused by the per-press ray cast
    std::vector<eng::Node*> hits_;
};

// The start button's breathing: after 1 s, to 1.1 in 0.1 s, to 0.9 in 0.2 s,
// back to 1 in 0.1 s, rest 1 s, for ever (a period of 1.3 s).
eng::Routine breathe(eng::Node* button);

}  // namespace game
