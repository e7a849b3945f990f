// Shared helpers of the ad and analytics tests: stepping until the executor has run.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/test_driver.h"

namespace game::testing {

// Steps frames until `done` holds, at most `frameLimit` frames; true when it held.
// Each frame also gives the worker threads a millisecond to post their results.
inline bool stepUntil(eng::TestDriver& driver, const std::function<bool()>& done, int frameLimit = 3000) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.step();
    }
    return done();
}

}  // namespace game::testing
