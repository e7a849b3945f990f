// Shared set-up for the sound tests: the store rooted at the audio fixtures,
// a fresh recording backend, a world that can be replaced, and log capture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"

namespace eng::testing {

// Clips in tests/fixtures/audio: Ding lasts 1 s, Steps 0.5 s, Broken is not a sound.
inline constexpr const char* kDing = "AudioAsstes/Ding";
inline constexpr const char* kSteps = "AudioAsstes/Steps";
inline constexpr const char* kBroken = "AudioAsstes/Broken";

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = ResourceStore::instance().root();
        ResourceStore::instance().setRoot(TEST_FIXTURES "/audio");
        Audio::instance().setBackend(std::make_unique<RecordingBackend>());
    }
    void TearDown() override {
        world.reset();
        Audio::instance().setBackend(nullptr);
        ResourceStore::instance().setRoot(previousRoot_);
    }

    RecordingBackend& heard() { return dynamic_cast<RecordingBackend&>(Audio::instance().backend()); }
    std::vector<nlohmann::json> soundEvents() const { return world->events().ofType("sound"); }
    void step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) world->frame(dt);
    }
    // Warnings logged so far that mention `text`.
    int warningsAbout(const std::string& text) const {
        int n = 0;
        for (auto& [level, line] : log_)
            if (level == log::Level::Warning && line.find(text) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::pair<log::Level, std::string>> log_;
    log::ScopedListener listener_{[this](log::Level level, std::string_view text) {
        log_.emplace_back(level, std::string(text));
    }};
    std::unique_ptr<World> world = std::make_unique<World>();

private:
    std::string previousRoot_;
};

}  // namespace eng::testing
