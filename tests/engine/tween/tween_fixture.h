// Shared fixture of the tween tests: a world stepped in fixed frames, a node
// to tween, and the warnings logged meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace eng {

class TweenTest : public ::testing::Test {
protected:
    // Runs frames of `step` seconds of game time until `seconds` have passed.
    // Steps longer than the clock's cap on real frames use the time scale.
    void run(float seconds, float step = 0.05f) {
        float real = std::min(step, Clock::kMaxFrameTime);
        world.clock().setTimeScale(step / real);
        long frames = std::lround(seconds / step);
        for (long i = 0; i < frames; ++i) world.frame(real);
        world.clock().setTimeScale(1);
    }
    // One frame covering `seconds` of game time, however long.
    void longFrame(float seconds) { run(seconds, seconds); }
    size_t activeTweens() { return world.tweens().activeCount(); }

    World world;
    Node* node = world.createNode("node");
    std::vector<std::string> warnings;
    log::ScopedListener listener{[this](log::Level level, std::string_view text) {
        if (level == log::Level::Warning) warnings.emplace_back(text);
    }};
};

}  // namespace eng
