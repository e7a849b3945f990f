// Leads any scene that holds it to the title after 9 seconds; no shipped scene holds it, kept for a scene with no way on of its own.
#pragma once

#include "engine/scene/component.h"

namespace game {

class TurnToNextScence final : public eng::Component {
    ENG_COMPONENT(TurnToNextScence)
public:
    void onStart() override;
};

}  // namespace game
