// Shared set-up for the drinks panel tests: a hub with a chosen shopping list, a canvas, the panel
// made from its template, and helpers that tap through the game and read it back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/resources/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/item_catalog.h"
#include "game/core/tool_bool.h"
#include "game/departments/drinks/drink_panel.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {

// Every drink, by its DrinksType name, which is also its shelf node's name.
inline constexpr const char* kAllDrinks[] = {"LanMeiZhi", "PingGuoZhi", "NengMengZhi", "KeLe", "QiShui",
                                             "ChengZhi",  "ADMilk",     "SuanNai",     "Milk"};

// A hub whose list holds a vegetable first and then, unless told otherwise, the wanted drink; a
// canvas; and the drinks panel under it.
class DrinkPanelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ToolBool::isDrinkCanClick = false;
        ToolBool::isOpeningPanel = false;
    }
    void TearDown() override {
        CoreTest::TearDown();
        ToolBool::isDrinkCanClick = false;
        ToolBool::isOpeningPanel = false;
    }

    // Opens `templatePath` for a list of `entries` and runs its first frame.
    void open(std::vector<NeedToBuy> entries, const char* templatePath = "UIPanel/DrinksPanel") {
        model = makeHub()->getComponent<Model>();
        model->needToBuy = std::move(entries);  // before the first frame, so the model draws nothing
        canvas = world().createNode("Canvas");
        canvas->addComponent<eng::Canvas>();
        root = eng::instantiate(world(), templatePath, canvas.get());
        ASSERT_NE(root.get(), nullptr);
        driver->step();
    }
    void openWanting(DrinksType drink, const char* templatePath = "UIPanel/DrinksPanel") {
        open({{0, GamePanel::VegetablesPanel, 2, {}, false}, {1, GamePanel::DrinksPanel, static_cast<int>(drink), {}, false}},
             templatePath);
    }

    // A fresh world and sound record for the next case of a table.
    void restart(int width = 1920, int height = 1080) {
        driver = std::make_unique<eng::TestDriver>(width, height);
        eng::Audio::instance().setBackend(std::make_unique<eng::RecordingBackend>());
        root = nullptr;
    }

    DrinkPanel* panel() const { return root ? root->getComponent<DrinkPanel>() : nullptr; }
    eng::Node* lying() const { return root->find("drinkHolder/Tray/LyingDrink"); }
    eng::Node* shelfDrink(const std::string& name) const { return root->find("drinkHolder/Shelves/" + name); }
    bool closed() const {
        return root->find("drinkHolder/CloseState")->activeSelf() && !root->find("drinkHolder/OpenState")->activeSelf();
    }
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
    // Taps a shelf drink and waits until it lies in the tray.
    void chooseAndDrop(const std::string& name) {
        ASSERT_TRUE(driver->tap(name));
        driver->advance(2.1f);
        ASSERT_TRUE(lying()->activeSelf());
    }
    // Taps the lying drink and waits until it has been judged.
    void sendUp() {
        ASSERT_TRUE(driver->tap("LyingDrink"));
        driver->advance(1.05f);
    }
    // Guide hands pressing now; the guide makes them under the panel's root.
    size_t hands() const {
        size_t count = 0;
        for (size_t i = 0; i < root->childCount(); ++i) count += root->child(i)->name() == "Hind(Clone)";
        return count;
    }

    eng::Handle<Model> model;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> root;  // the panel's root: null once the panel has closed
};

}  // namespace game::test
