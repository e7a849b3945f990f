// Arrow fades at the limits of a slide.
#include "game/shopfloor/limit_arrow.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

namespace {
constexpr float kArrowFadeSeconds = 0.5f;
}

void ShowArrowForLimit(eng::Image* arrow, bool atLimit) {
    if (!arrow) return;
    if (atLimit) {
        arrow->takesTaps = false;
        eng::tween::fade(arrow, 0, kArrowFadeSeconds);
    } else if (!arrow->takesTaps) {
        arrow->takesTaps = true;
        eng::tween::fade(arrow, 1, kArrowFadeSeconds);
    }
}

}  // namespace game
