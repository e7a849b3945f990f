// Shared set-up for the department tests: the real main scene at a chosen screen, a chosen shopping
// list, the department's panel opened through the hub as a sign tap opens it, and what a test reads
// back (sounds heard, guide hands, the entry). Every switch is reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/base/random.h"
#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/department_facts.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/panels/department_panel.h"
#include "game/shopfloor/ui_controler.h"
#include "tests/game/core/core_fixture.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/surface_pixels.h"

namespace game::test {

// The screens every department is tried at: a phone, a small phone and a tablet.
using Screen = eng::test::ScreenShape;
inline constexpr const auto& kDepartmentScreens = eng::test::kScreenShapes;

// The screens every department is captured at: a phone and a tablet (which gets the tablet variant).
struct CaptureScreen {
    const char* name;
    int width, height;
};
inline constexpr CaptureScreen kCaptureScreens[] = {{"phone", 1920, 1080}, {"tablet", 2048, 1536}};

class DepartmentTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ResetSwitches();
    }
    void TearDown() override {
        CoreTest::TearDown();
        ResetSwitches();
    }
    static void ResetSwitches() {
        ToolBool::ResetOnSceneLoad();
        for (const DepartmentFacts& d : AllDepartments()) *d.tapSwitch = false;
    }

    // A fresh world at `width` × `height` and a fresh sound record, for the next case of a table.
    void restart(int width = 1920, int height = 1080) {
        driver = std::make_unique<eng::TestDriver>(width, height);
        eng::Audio::instance().setBackend(std::make_unique<eng::RecordingBackend>());
        ResetSwitches();
        root = nullptr;
    }

    // Loads the shop with `entries` as the visit's list and opens `department` as a sign tap would
    // (the tablet variant on a tablet screen); the panel must open. Runs the panel's first frame.
    void openDepartment(GamePanel department, std::vector<NeedToBuy> entries) {
        ASSERT_NO_FATAL_FAILURE(loadShop(std::move(entries)));
        UIControler* ui = world().findComponent<UIControler>();
        ASSERT_NE(ui, nullptr);
        BasePanel* opened = ui->InitTheGamePanel(department);
        ASSERT_NE(opened, nullptr) << GamePanelName(department) << " did not open";
        root = &opened->node();
        driver->step();
    }
    // Loads the shop with `entries` and makes the panel straight from `templatePath`, for lists the
    // hub would refuse (a department with no entry).
    void openTemplate(const std::string& templatePath, std::vector<NeedToBuy> entries) {
        ASSERT_NO_FATAL_FAILURE(loadShop(std::move(entries)));
        root = eng::instantiate(world(), templatePath, world().findByName("panelHolder"));
        ASSERT_NE(root.get(), nullptr) << templatePath << " did not open";
        driver->step();
    }

    template <class Panel>
    Panel* panel() const {
        return root ? root->getComponent<Panel>() : nullptr;
    }
    eng::Node* canvas() { return world().findByName("Canvas"); }
    std::string spriteOf(const eng::Node& node) const {
        const eng::Image* image = node.getComponent<eng::Image>();
        return image && image->sprite ? image->sprite->resourcePath() : "";
    }
    // Game times at which the effect `sound` started.
    std::vector<double> heardAt(const std::string& sound) {
        std::vector<double> times;
        for (const eng::RecordedVoice& voice : heard().voices())
            if (voice.clip == "AudioAsstes/" + sound) times.push_back(voice.time);
        return times;
    }
    // Draws the current frame into `target` and keeps it as FOLDER/NAME.png under the test temporary
    // folder, so what a department looks like can be opened and looked at.
    void capture(eng::OffscreenTarget& target, const std::string& folderAndName) {
        eng::SceneRenderer renderer(target.renderer());
        renderer.draw(world());
        std::string path = ::testing::TempDir() + folderAndName + ".png";
        EXPECT_TRUE(eng::savePng(target.renderer(), path)) << path;
    }
    // The colour drawn in `target` at the centre of `node`, moved by `offset` screen pixels.
    eng::test::Rgb pixelAt(eng::OffscreenTarget& target, const eng::Node& node, eng::ScreenPoint offset = {}) const {
        eng::ScreenPoint at = driver->screenPositionOf(node) + offset;
        SDL_Surface* s = target.surface();
        return eng::test::pixelOf(s, static_cast<int>(at.x), s->h - 1 - static_cast<int>(at.y));
    }
    // A child tapping anywhere on the screen but the panel's close button (its own tests close it at
    // every moment), fast and at random (seeded), for `seconds` or until the panel has gone: a tap
    // every few frames, sometimes two in a row.
    void tapRandomly(float seconds, unsigned seed) {
        eng::Random random(seed);
        const int w = world().camera().screenWidth(), h = world().camera().screenHeight();
        const eng::Node* close = root ? root->find("CloseButton") : nullptr;
        const eng::ScreenPoint closeAt = close ? driver->screenPositionOf(*close) : eng::ScreenPoint{-1e6f, -1e6f};
        const float closeRadius = 90.0f * static_cast<float>(h) / 1080;
        for (float t = 0; t < seconds && root;) {
            eng::ScreenPoint at{random.range(0.0f, static_cast<float>(w)), random.range(0.0f, static_cast<float>(h))};
            if ((at - closeAt).length() < closeRadius) continue;
            driver->tapAt(at);
            const int frames = random.range(0, 12);
            driver->step(frames);
            t += (frames + 2) / 60.0f;  // a tap takes a press and a release frame
        }
    }
    // Guide hands pressing now; the guide makes them under the panel's root.
    size_t hands() const {
        size_t count = 0;
        for (size_t i = 0; i < root->childCount(); ++i) count += root->child(i)->name() == "Hind(Clone)";
        return count;
    }

    eng::Handle<Model> model;
    eng::Handle<eng::Node> root;  // the panel's root: null once the panel has closed

    // Loads the shop with `entries` as the visit's list and runs its first frame; panels may open.
    void loadShop(std::vector<NeedToBuy> entries) {
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Main"));
        model = world().findComponent<Model>();
        ASSERT_TRUE(model);
        model->needToBuy = std::move(entries);  // before the first frame, so the model draws nothing
        driver->step();
        ToolBool::isCanInstanceTheGamePanel = true;  // as at the end of the opening
    }
};

}  // namespace game::test
