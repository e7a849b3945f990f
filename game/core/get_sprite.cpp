// Sprite look-up below the sprite root.
#include "game/core/get_sprite.h"

#include <string>

#include "engine/resources/resource_store.h"

namespace game {

eng::SpritePtr GetSprite::GetTheSprite(std::string_view spriteName) {
    return eng::ResourceStore::instance().sprite("Sprites/" + std::string(spriteName));
}

}  // namespace game
