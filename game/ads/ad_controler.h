// ADControler: the ad marker component on the game hub; it has no fields or behaviour.
#pragma once

#include "engine/scene/component.h"

namespace game {

// Sits on the hub so that the hub's layout names its ad part; GameControler keeps a handle to it.
class ADControler final : public eng::Component {
    ENG_COMPONENT(ADControler)
};

}  // namespace game
