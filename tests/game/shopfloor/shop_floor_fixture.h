// The main scene, headless, for the shop floor tests: the real scene file and templates, a fresh
// preferences store, recorded sounds, and the switches as a scene load leaves them.
#pragma once

#include <string>

#include "engine/anim/armature.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/ui/drawing_layer.h"
#include "game/core/tool_bool.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/mian_bg_controler.h"
#include "game/shopfloor/player_controler.h"
#include "game/shopfloor/ui_controler.h"
#include "tests/game/core/core_fixture.h"
#include "tests/support/screen_shapes.h"

namespace game::test {

// The floor's walks: a walk-arrow step and its fixed time, and the speed of a walk to a department.
struct Walk {
    static constexpr float kStepDistance = 800;
    static constexpr float kStepSeconds = 2.24f;
    static constexpr float kSpeed = 500;  // units a second
};

class ShopFloorTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        driver = std::make_unique<eng::TestDriver>(screen.width, screen.height);
        ToolBool::ResetOnSceneLoad();
        AnimationShowControler::LastAction = PlayerAnim::Zheng_Hello;
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Main"));
        driver->step();
    }

    // The screen the scene runs on; tests of screen conversions set it before SetUp.
    eng::test::ScreenShape screen{1920, 1080};

    // Presses at `from`, moves 40 points along `delta` (past the tap threshold on every screen, so the
    // drag begins there), then `delta` further in ten moves, and lifts: whatever follows the finger
    // moves by exactly `delta` from where the drag began.
    void dragBeyondTheThreshold(eng::ScreenPoint from, eng::ScreenPoint delta) {
        eng::ScreenPoint begin = from + delta * (40.0f / delta.length());
        world().pointer().down(from);
        driver->step();
        for (int i = 0; i <= 10; ++i) {
            world().pointer().move(begin + delta * (static_cast<float>(i) / 10));
            driver->step();
        }
        world().pointer().up(begin + delta);
        driver->step();
    }
    // A point in the middle of the screen's width, `heightShare` of the way up.
    eng::ScreenPoint screenPoint(float heightShare) const {
        return {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) * heightShare};
    }
    // A screen length in canvas layout units.
    float layoutLength(float points) { return world().camera().screenToCanvasLength(points); }

    // Plays the opening: waits for the carts, takes the yellow one and waits for the floor's roll.
    void playOpening() {
        driver->advance(6.5f);
        ASSERT_TRUE(driver->tap("yellowCar"));
        driver->advance(5.0f);
    }

    // Leaves the floor to itself: no list panel, no lock.
    void closePanels() {
        if (eng::Node* holder = driver->node("panelHolder"))
            while (holder->childCount() > 0) holder->child(0)->destroy();
        ToolBool::isOpeningPanel = false;
        driver->step();
    }

    eng::Node& floor() { return *driver->node("Canvas/MainBG"); }
    float floorX() { return floor().localPosition().x; }
    MianBgControler& floorControl() { return *floor().getComponent<MianBgControler>(); }
    PlayerControler& shopper() { return *world().findComponent<PlayerControler>(); }
    UIControler& ui() { return *world().findComponent<UIControler>(); }
    int shopperOrder() { return driver->node("Canvas/Player/Players")->getComponent<eng::DrawingLayer>()->sortingOrder; }
    std::string shopperView() { return shopper().NowPlayer() ? shopper().NowPlayer()->node().name() : ""; }
    float holderScaleX() { return driver->node("Canvas/Player/Players")->localScale().x; }

    // Seconds of game time at which `clip` was first heard, or -1.
    float heardAt(const std::string& clip) {
        for (const auto& e : driver->events().ofType("sound"))
            if (e.value("name", "") == clip && e.value("action", "play") != "stop")
                return e.value("t", -1.0f);
        return -1;
    }
};

}  // namespace game::test
