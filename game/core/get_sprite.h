// Sprites by their path below "Sprites/".
#pragma once

#include <string_view>

#include "engine/resources/sprite.h"

namespace game {

class GetSprite {
public:
    // The sprite at "Sprites/" + spriteName, or null when there is none (nothing is logged).
    static eng::SpritePtr GetTheSprite(std::string_view spriteName);
};

}  // namespace game
