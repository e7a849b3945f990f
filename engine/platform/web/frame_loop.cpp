// The browser's frame loop: the browser calls one turn per display frame
// (requestAnimationFrame), so a turn never sleeps; after the last one the
// loop is cancelled and the exit code handed to the page.
#include "engine/platform/frame_loop.h"

#include <emscripten.h>

namespace eng {
namespace {

// The loop's two steps. The caller's frame stays as it is while the browser
// runs the loop (the simulated infinite loop below never unwinds it).
struct Loop {
    const std::function<FrameTurn()>* turn = nullptr;
    const std::function<int()>* finish = nullptr;
};
Loop g_loop;

void oneTurn() {
    if ((*g_loop.turn)().running) return;
    emscripten_cancel_main_loop();
    int code = (*g_loop.finish)();
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, code);
}

}  // namespace

int runFrames(const std::function<FrameTurn()>& turn, const std::function<int()>& finish) {
    g_loop = {&turn, &finish};
    emscripten_set_main_loop(oneTurn, 0, 1);  // 0: at the display's rate; 1: does not return
    return 0;
}

}  // namespace eng
