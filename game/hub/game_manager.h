// The start-up component: initialises ads and analytics once per run of the app.
#pragma once

#include "game/core/singleton_mono.h"

namespace game {

// A scene singleton that survives scene loads; a second one in a reloaded scene removes itself.
class GameManager final : public SingletonMono<GameManager> {
    ENG_COMPONENT(GameManager)
public:
    // Asks the ad service and the analytics facade to initialise.
    void onStart() override;
};

}  // namespace game
