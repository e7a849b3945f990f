// Shared set-up of the particle tests: a seeded world stepped in exact
// 1/32 s frames, an effect on a node under a 1080-tall canvas, and the
// warnings logged meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources/sprite.h"
#include "engine/scene/world.h"

namespace eng::test {

class ParticleTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 32.0f;  // exact in binary, so times add up exactly

    ParticleTest() {
        world.random().seed(7);
        canvas->setLocalScale({0.01f, 0.01f, 1});
        // A still emitter whose particles outlive every test unless told otherwise.
        effect->playOnStart = false;
        effect->rate = 0;
        effect->lifetime = {10, 10};
        effect->speed = {0, 0};
        effect->fadeOut = 0;
        effect->sprite = std::make_shared<Sprite>("Dot", "", Sprite::Format::Svg, Vec2{10, 10});
    }

    // Runs whole frames covering `seconds` of game time.
    void run(float seconds) {
        long frames = std::lround(seconds / kStep);
        for (long i = 0; i < frames; ++i) world.frame(kStep);
    }

    World world;
    Node* canvas = world.createNode("Canvas");
    Node* holder = world.createNode("Effect", canvas);
    ParticleEffect* effect = holder->addComponent<ParticleEffect>();
    std::vector<std::string> warnings;
    log::ScopedListener listener{[this](log::Level level, std::string_view text) {
        if (level == log::Level::Warning) warnings.emplace_back(text);
    }};
};

}  // namespace eng::test
