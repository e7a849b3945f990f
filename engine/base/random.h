// The engine's one random source. Seedable, so the same seed and the same
// input give the same run. Integer ranges include both ends.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine_(seed) {}
    void seed(uint32_t seed) { engine_.seed(seed); }
    // A whole number in [min, max], both included.
    int range(int min, int max) {
        if (max < min) std::swap(min, max);
        return std::uniform_int_distribution<int>(min, max)(engine_);
    }
    // A number in [min, max).
    float range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

}  // namespace eng
