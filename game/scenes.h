// The game's scenes by build index, and the builder that loads them.
#pragma once

namespace eng {
class World;
}

namespace game {

// Resource path of the scene file of each build index.
inline constexpr const char* kScenePaths[] = {"Scenes/Logo", "Scenes/Title", "Scenes/Main"};

// Makes the world build scenes from kScenePaths.
void installScenes(eng::World& world);

}  // namespace game
