// The visit's opening: the walk up, the doors, the walk in, the cart choice and the roll to the
// first aisle, as the real main scene plays them.
#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/model.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

constexpr float kRollToX = 1708;  // the floor's local x after the opening's roll

TEST_F(ShopFloorTest, OpeningFollowsItsTimeline) {
    // The resting place is read before the scene is advanced, so it serves both checks: the door
    // must first move to the right of it and later stand exactly on it again.
    eng::Node* rightDoor = driver->node("Door")->find("menMask/rightDoor");
    float doorRest = rightDoor->localPosition().x;
    EXPECT_EQ(shopperOrder(), -1) << "the shopper walks up behind the shop front";
    EXPECT_FALSE(ToolBool::isCanSeeHellow);
    driver->advance(2.1f);
    EXPECT_GT(rightDoor->localPosition().x, doorRest) << "the doors slide open";
    EXPECT_EQ(shopperOrder(), 3) << "in front of the shop front from the moment the doors open";
    EXPECT_EQ(shopperView(), "PlayerZheng");
    driver->advance(3.6f);  // 5.7 s: idle in front
    EXPECT_TRUE(ToolBool::isCanSeeHellow);
    EXPECT_TRUE(ToolBool::isCanHandle);
    EXPECT_EQ(AnimationShowControler::LastAction, PlayerAnim::Zheng_Idle);
    // heardAt answers -1 for a clip that was not heard, so these two checks fail on a missing
    // sound as well as on a late one.
    EXPECT_NEAR(heardAt("AudioAsstes/OpenTheDoor"), 2.0f, 0.02f);
    EXPECT_NEAR(heardAt("AudioAsstes/CloseTheDoor"), 4.5f, 0.02f);
    EXPECT_FLOAT_EQ(rightDoor->localPosition().x, doorRest) << "closed again at 5.3 s";
}

// The door walk raises the footsteps from 0.17 by 0.004 every 0.1 s while they are at most 0.32: it
// ends with the 38th step, at 0.322, 3.8 s after it began, and the footsteps stop there.
TEST_F(ShopFloorTest, DoorWalkEndsJustAboveTheLimitAndKeepsTheVolume) {
    driver->advance(6.0f);
    auto* steps = floorControl().walkAudio.get();
    ASSERT_NE(steps, nullptr);
    // 37 steps reach 0.17 + 37 * 0.004 = 0.318, still within the limit, so one more is taken, to
    // 0.322. Stopping must leave that last volume on the source.
    EXPECT_NEAR(steps->volume, 0.17f + 38 * 0.004f, 1e-4f);
    EXPECT_FALSE(steps->isPlaying());
    // Both times start at -1 so that a missing event fails the test: ASSERT_GE catches a missing
    // start, and a missing stop makes the difference negative. Neither loop breaks off, so with
    // several matches the last one counts.
    float began = -1, stopped = -1;
    for (const auto& e : driver->events().ofType("log"))
        if (e.value("text", "") == "开始") began = e.value("t", -1.0f);
    for (const auto& e : driver->events().ofType("sound"))
        if (e.value("name", "") == "Audio/Footsteps" && e.value("action", "") == "stop") {
            stopped = e.value("t", -1.0f);
            EXPECT_NEAR(e.value("volume", 0.0f), 0.322f, 1e-4f);
        }
    ASSERT_GE(began, 0);
    EXPECT_NEAR(stopped - began, 3.8f, 0.02f);
}

TEST_F(ShopFloorTest, TakingTheYellowCartRollsTheFloorAndOpensTheList) {
    // An assertion that fails inside playOpening returns from that helper only, and the checks
    // below still run.
    playOpening();
    EXPECT_EQ(world().findComponent<Model>()->chooseCar, 1);
    EXPECT_FLOAT_EQ(floorX(), kRollToX);
    EXPECT_TRUE(ToolBool::isCanInstanceTheGamePanel);
    EXPECT_TRUE(ToolBool::isCanDragTheMap);
    EXPECT_TRUE(ToolBool::isCanSeeHellow);
    eng::Node* cart = world().findWithTag("Car");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->name(), "yellowCar");
    EXPECT_EQ(cart->parent()->name(), "PlayerCe");
    ASSERT_NE(cart->child(0), nullptr);
    EXPECT_EQ(cart->child(0)->name(), "ItemResult(Clone)");
    EXPECT_NEAR(cart->localScale().x, -0.01119415f, 1e-6f);
    EXPECT_NEAR(cart->localPosition().x, -3.66f, 1e-4f);
    // playOpening taps the cart at 6.5 s, so a later time ties the sound to the tap.
    EXPECT_GT(heardAt("AudioAsstes/BoxToHand"), 6.5f);
    EXPECT_NE(driver->node("ItemListNeedToBuyPanel(Clone)"), nullptr) << "the list card opens";
}

TEST_F(ShopFloorTest, CartsIgnoreTapsOnceOneIsTaken) {
    driver->advance(6.5f);
    ASSERT_TRUE(driver->tap("purpleCar"));
    EXPECT_EQ(world().findComponent<Model>()->chooseCar, 2);
    driver->advance(0.1f);
    eng::Node* yellow = driver->node("yellowCar");
    ASSERT_NE(yellow, nullptr);
    // The cart that was not taken stays in the scene but loses its Button component altogether.
    EXPECT_EQ(yellow->getComponent<eng::Button>(), nullptr);
    EXPECT_FALSE(eng::tween::isTweening(yellow)) << "the wobble stopped";
    // With the tween gone, scale 1 shows that the wobble was not frozen halfway through a swing.
    EXPECT_FLOAT_EQ(yellow->localScale().x, 1);
}

TEST_F(ShopFloorTest, CartTapWhileTheShopperIsBusyIsLost) {
    driver->advance(6.5f);
    ToolBool::isCanHandle = false;
    // The tap itself still answers true. That it had no effect shows only in chooseCar, which
    // stays 0.
    ASSERT_TRUE(driver->tap("yellowCar"));
    EXPECT_EQ(world().findComponent<Model>()->chooseCar, 0);
    EXPECT_FALSE(ToolBool::isCanSeeHellow);
    ToolBool::isCanHandle = true;
    driver->advance(0.2f);
    ASSERT_TRUE(driver->tap("yellowCar"));
    EXPECT_EQ(world().findComponent<Model>()->chooseCar, 1);
}

TEST_F(ShopFloorTest, CartKeepsItsPlaceOnScreenAcrossViewSwitches) {
    playOpening();
    eng::Node* cart = world().findWithTag("Car");
    ASSERT_NE(cart, nullptr);
    // World coordinates are compared because each switch gives the cart another parent, which may
    // change its local position although it stays put on screen.
    eng::Vec3 before = cart->position();
    shopper().SetThePlayerState(PlayerControler::PlayerStates::PlayerZheng);
    // The front view keeps the cart under its holder node, the side view directly under PlayerCe.
    EXPECT_EQ(cart->parent(), shopper().carHolderTransform.get());
    EXPECT_NEAR(cart->position().x, before.x, 1e-4f);
    EXPECT_NEAR(cart->position().y, before.y, 1e-4f);
    // An inactive parent would hide the cart even in the right place.
    EXPECT_TRUE(cart->activeInHierarchy());
    shopper().SetThePlayerState(PlayerControler::PlayerStates::PlayerCe);
    EXPECT_EQ(cart->parent()->name(), "PlayerCe");
    EXPECT_NEAR(cart->position().x, before.x, 1e-4f);
    EXPECT_NEAR(cart->position().y, before.y, 1e-4f);
}

TEST_F(ShopFloorTest, UnknownSceneAnimationIsLogged) {
    // The number passed in appears in the expected message, so the two must be changed together.
    world().findComponent<AnimationShowControler>()->ShowSceneAnim(static_cast<ScenceAnim>(7));
    EXPECT_TRUE(driver->logged("没找到7对应的动画!"));
}

}  // namespace
}  // namespace game::test
