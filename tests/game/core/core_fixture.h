// Shared set-up for the game core tests: a headless driver, the game's assets, a recording sound
// backend, a preferences store in a fresh temporary folder, and a hub node built like the main scene's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resource_store.h"
#include "engine/testing/test_driver.h"
#include "game/core/audio_controler.h"
#include "game/hub/game_controler.h"
#include "game/core/model.h"
#include "game/core/save_controler.h"
#include "game/game_registry.h"

namespace game::test {

namespace fs = std::filesystem;

// A folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        do path_ = fs::temp_directory_path() / ("game-core-test-" + std::to_string(random()));
        while (!fs::create_directory(path_));
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        eng::ResourceStore::instance().setRoot(ASSETS_DIR);
        eng::Audio::instance().setBackend(std::make_unique<eng::RecordingBackend>());
        eng::Prefs::shared().open(prefsPath());
    }
    void TearDown() override {
        driver.reset();
        eng::Prefs::shared().close();
        eng::Audio::instance().setBackend(nullptr);
    }

    fs::path prefsPath() const { return prefsFolder.path() / "prefs.db"; }
    eng::World& world() { return driver->world(); }
    eng::RecordingBackend& heard() { return dynamic_cast<eng::RecordingBackend&>(eng::Audio::instance().backend()); }

    // The hub as the main scene has it, components in the scene's order.
    eng::Node* makeHub() {
        eng::Node* hub = world().createNode("GameControler");
        hub->addComponent<Model>();
        hub->addComponent<SaveControler>();
        hub->addComponent<AudioControler>();
        hub->addComponent<GameControler>();
        return hub;
    }

    TempFolder prefsFolder;
    std::unique_ptr<eng::TestDriver> driver = std::make_unique<eng::TestDriver>();
};

}  // namespace game::test
