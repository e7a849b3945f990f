// The easing formulas (the classic Penner set, overshoot 1.70158 for Back).
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Turns linear progress into eased progress with a closed formula for each curve. applyEase
// settles both ends first and then picks the formula, so the helpers only see values strictly
// between 0 and 1. The power and bounce families share helpers, and their Out or In forms are
// mirror images of each other. No state is kept, so progress may be evaluated in any order.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// About 2.595; the larger factor is for InOutBack, where each half of the curve covers only half
// the range.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point and lifted so that
// neighbours meet at 1. Since n is d squared, the first arc reaches 1 exactly at t = 1/d. For t =
// 0.5 the second arc applies: t becomes about -0.0455 and the result is 0.015625 + 0.75 =
// 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In, Out and InOut of t^n.
float inPower(float t, int n) { return power(t, n); }
// The In curve turned half way round the centre of the unit square: for n = 2 and t = 0.25 it
// gives 1 - 0.5625 = 0.4375.
float outPower(float t, int n) { return 1 - power(1 - t, n); }
float inOutPower(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 the first half ends at 4 * 0.125
    // = 0.5, and the second starts at 1 - 1/2.
    return t < 0.5f ? power(2, n - 1) * power(t, n) : 1 - power(-2 * t + 2, n) / 2;
}

}  // namespace

float applyEase(Ease ease, float t) {
    // The end checks are needed because some formulas miss the ends: InExpo would give about 0.001
    // at 0, and OutExpo about 0.999 at 1.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return inPower(t, 2);
        case Ease::OutQuad: return outPower(t, 2);
        case Ease::InOutQuad: return inOutPower(t, 2);
        case Ease::InCubic: return inPower(t, 3);
        case Ease::OutCubic: return outPower(t, 3);
        case Ease::InOutCubic: return inOutPower(t, 3);
        case Ease::InQuart: return inPower(t, 4);
        case Ease::OutQuart: return outPower(t, 4);
        case Ease::InOutQuart: return inOutPower(t, 4);
        case Ease::InQuint: return inPower(t, 5);
        case Ease::OutQuint: return outPower(t, 5);
        case Ease::InOutQuint: return inOutPower(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Negative until t is about 0.63; at 0.5 it is about -0.088. Users of the result must
        // accept values outside 0..1.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // u runs from 0 to 1 in the first half and, after the shift by 2, from -1 to 0 in the
            // second. Both halves give 0.5 at the middle.
            float u = 2 * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic:
            // The exponential is the growing envelope and the sine swings with a period of 0.3 in
            // t. The phase makes the sine -1 at t = 1, which brings the curve to 1.
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // Both halves share this sine; it is -1 at t = 0.5, so each half gives 0.5 there and
            // the curve has no jump.
            float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is not one of the enumerators; progress then stays linear.
    return t;
}

}  // namespace eng
