// The cart drawn inside a panel, in the skin of the cart the shopper chose.
#pragma once

namespace eng {
class Image;
}

namespace game {

// Shows the inside and outside pictures of the cart skin for `chooseCar` at their own sizes; the big
// cart's outside picture moves to its own place. Either image may be missing.
void DressTheCart(eng::Image* inside, eng::Image* outside, int chooseCar);

}  // namespace game
