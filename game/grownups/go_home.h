// Home: the shop floor's home button and every close button that ends a visit (the checkout, the
// egg machine, egg smashing, the album after the sticker) leave for the title alike, through the
// grown-ups' second tap when they ask for it.
#pragma once

namespace eng {
class Node;
}

namespace game {

// Loads the title unless `button` asks for its second tap first (it then pulses and waits).
void GoHome(eng::Node& button);

}  // namespace game
