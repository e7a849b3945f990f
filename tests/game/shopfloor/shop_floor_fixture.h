// The main scene, headless, for the shop floor tests: the real scene file and templates, a fresh
// preferences store, recorded sounds, and the switches as a scene load leaves them.
#pragma once

#include <string>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"
#include "engine/ui/drawing_layer.h"
#include "game/core/tool_bool.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/mian_bg_controler.h"
#include "game/shopfloor/player_controler.h"
#include "game/shopfloor/ui_controler.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {

class ShopFloorTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ToolBool::ResetOnSceneLoad();
        AnimationShowControler::LastAction = PlayerAnim::Zheng_Hello;
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Main"));
        driver->step();
    }

    // Plays the opening: waits for the carts, takes the yellow one and waits for the floor's roll.
    void playOpening() {
        driver->advance(6.5f);
        ASSERT_TRUE(driver->tap("yellowCar"));
        driver->advance(5.0f);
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
