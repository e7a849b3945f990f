// The delayed call: one action after a wait, owned by the component that starts it. The game
// starts every delayed call through InvokeMethord; it is the engine's delayedCall under the game's name.
#pragma once

#include <functional>

#include "engine/time/routine.h"

namespace game {

class InvokeTool {
public:
    // A routine that waits `timer` seconds of game time, then runs `methord` once if it is set.
    // Start it with component->startRoutine(...): it ends with that component, so the action never
    // runs once its owner is gone.
    static eng::Routine InvokeMethord(float timer, std::function<void()> methord) {
        return eng::delayedCall(timer, std::move(methord));
    }
};

}  // namespace game
