// One-pole low-pass and high-pass filters with a cutoff that may change every sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::sfx {

class OnePole {
public:
    // Filters one sample; the cutoff is kept below the rate's upper limit.
    double lowPass(double input, double cutoff, int rate) {
        double limited = std::clamp(cutoff, 1.0, 0.45 * rate);
        double coefficient = 1 - std::exp(-2 * std::numbers::pi * limited / rate);
        state_ += coefficient * (input - state_);
        return state_;
    }
    // What the low-pass takes away: the part above the cutoff.
    double highPass(double input, double cutoff, int rate) { return input - lowPass(input, cutoff, rate); }

private:
    double state_ = 0;
};

}  // namespace eng::sfx
