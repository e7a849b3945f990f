// The desktop's frame loop: turns one after another, resting between them as asked.
#include "engine/platform/frame_loop.h"

#include <SDL.h>

namespace eng {

int runFrames(const std::function<FrameTurn()>& turn, const std::function<int()>& finish) {
    while (true) {
        FrameTurn t = turn();
        if (!t.running) break;
        if (t.restMs >= 1) SDL_Delay(static_cast<Uint32>(t.restMs));
    }
    return finish();
}

}  // namespace eng
