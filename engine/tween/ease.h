// Easing curves: map a tween's linear progress 0..1 to the eased progress.
#pragma once

#include <cstdint>

namespace eng {

// The usual families; In starts slow, Out ends slow, InOut does both.
// Back overshoots (OutBack passes 1 before settling), Elastic and Bounce wobble.
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease of every tween whose caller does not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress of `t`. t is clamped to 0..1; the result is exactly 0 at 0 and 1 at 1.
float applyEase(Ease ease, float t);

}  // namespace eng
