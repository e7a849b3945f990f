// The game binary. For now it runs the engine headless for a few seconds of
// game time; the window, renderer and automation arrive with the presentation layer.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/scene/world.h"
#include "game/game_registry.h"

int main(int argc, char** argv) {
    float seconds = 1.0f;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::stof(argv[++i]);
    game::registerGameComponents();
    eng::World world;
    int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) world.frame(1.0f / 60.0f);
    std::cout << "ran " << frames << " frames headless (" << world.clock().time() << " s of game time)\n";
    return EXIT_SUCCESS;
}
