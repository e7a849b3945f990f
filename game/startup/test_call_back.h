// A small diagnostic, kept for test scenes though no shipped scene holds it: makes its own node tappable and draggable, logging each use.
#pragma once

#include "engine/scene/component.h"

namespace game {

// Not placed in any scene; no flow depends on it.
class TestCallBack final : public eng::Component {
    ENG_COMPONENT(TestCallBack)
public:
    // Adds a SwapOrClick to its own node whose action logs "需要调用的方法".
    void onStart() override;
};

}  // namespace game
