// The smallest SDL2 game loop, for comparison with the game in a window: the
// same window and renderer flags, a cleared frame presented each turn, paced
// to 60 Hz like the game's loop. Prints "first frame on screen" once the first
// frame is presented, and ends on SIGTERM, SIGINT or a closed window.
//   minimal_window [--size WxH]
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    int width = 1920, height = 1080;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    bool first = true;
    while (!g_stop) {
        Uint64 started = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) g_stop = 1;
        SDL_SetRenderDrawColor(renderer, 255, 244, 220, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (first) {
            std::fprintf(stderr, "first frame on screen\n");
            first = false;
        }
        double ms = static_cast<double>(SDL_GetPerformanceCounter() - started) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
        if (ms < 1000.0 / 60) SDL_Delay(static_cast<Uint32>(1000.0 / 60 - ms));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
