// Seeded draws that give the same numbers with every standard library
// (std::uniform_real_distribution does not promise that).
#pragma once

#include <cstdint>
#include <random>

namespace eng::sfx {

using SeededRandom = std::mt19937;

// A number in [low, high), from the top 24 bits of one draw.
inline double uniform(SeededRandom& random, double low, double high) {
    double unit = double(random() >> 8) / double(1u << 24);
    return low + (high - low) * unit;
}

}  // namespace eng::sfx
