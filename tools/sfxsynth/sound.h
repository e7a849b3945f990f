// A rendered sound: mono 16-bit samples at a sample rate.
#pragma once

#include <cstdint>
#include <vector>

namespace eng::sfx {

struct Sound {
    int rate = 22050;
    std::vector<int16_t> samples;

    // Length in seconds.
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

}  // namespace eng::sfx
