// The arrows at the ends of a slide (the floor's walk arrows, the list bar's strip arrows): at its
// limit an arrow takes no taps and fades out (restarted every tick while it stays there); away
// from it a hidden arrow takes taps again and fades back in over the same half second.
#pragma once

namespace eng {
class Image;
}

namespace game {

void ShowArrowForLimit(eng::Image* arrow, bool atLimit);

}  // namespace game
