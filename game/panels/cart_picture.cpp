// The cart skin of the chosen cart on a panel's two cart images.
#include "game/panels/cart_picture.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/get_sprite.h"
#include "game/core/item_catalog.h"

namespace game {

namespace {
// The sprite is assigned before setNativeSize because the size comes from it. A name that finds no
// sprite is logged.
void ShowCartSprite(eng::Image& image, const std::string& sprite) {
    image.sprite = GetSprite::GetTheSprite(sprite);
    if (!image.sprite) eng::log::warning("cart picture: no sprite \"Sprites/" + sprite + "\"");
    image.setNativeSize();
}
}  // namespace

void DressTheCart(eng::Image* inside, eng::Image* outside, int chooseCar) {
    CartSkin skin = ItemCatalog::CartSkinFor(chooseCar);
    if (inside) ShowCartSprite(*inside, skin.inside);
    // Without an outside image there is nothing left to dress or move.
    if (!outside) return;
    ShowCartSprite(*outside, skin.outside);
    // Skins that do not ask for a move leave the image where it already stands.
    if (skin.moveOutside) outside->node().setLocalPosition({skin.outsidePosition.x, skin.outsidePosition.y, 0});
}

}  // namespace game
