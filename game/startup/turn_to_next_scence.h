// Leads any scene that holds it to the title after 9 seconds.
#pragma once

#include "engine/scene/component.h"

namespace game {

class TurnToNextScence final : public eng::Component {
    ENG_COMPONENT(TurnToNextScence)
public:
    void onStart() override;
};

}  // namespace game
