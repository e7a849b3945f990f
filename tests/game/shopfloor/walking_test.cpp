// The shop floor's walks: arrows, list-icon walks to a department, drags, and the shopper's greeting.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/model.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

// Starts each test with the opening over and the panels closed, so a walk can be asked for at
// once. Floor x falls as the shopper walks right and rises as it walks left, and a negative holder
// scale means facing right.
class WalkingTest : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        playOpening();
        closePanels();
    }
    // Changes x alone, keeping the floor's height and depth, then runs one step so the new
    // position has been through a frame before the test acts on it.
    void placeFloor(float x) {
        eng::Vec3 p = floor().localPosition();
        floor().setLocalPosition({x, p.y, p.z});
        driver->step();
    }
    // A list whose only entry is for `panel`.
    void listOf(GamePanel panel) {
        // Replaces the whole list, so entries from an earlier call in the same test do not linger.
        NeedToBuy entry;
        entry.needBuyPanel = panel;
        world().findComponent<Model>()->needToBuy = {entry};
    }
};

TEST_F(WalkingTest, WalkRightFromNearTheEndStopsAtTheEndAndHidesTheArrow) {
    // A full arrow step is 800 units, so from 300 short of the end it would land 500 past minXPos;
    // the walk has to be cut to the end exactly.
    placeFloor(floorControl().minXPos + 300);
    shopper().PlayerMove(false);
    // Read before any time passes: the call itself takes the handling flag, and the flag comes
    // back once the step time is over.
    EXPECT_FALSE(ToolBool::isCanHandle);
    EXPECT_LT(holderScaleX(), 0) << "faces right";
    driver->advance(Walk::kStepSeconds + 0.05f);
    EXPECT_FLOAT_EQ(floorX(), floorControl().minXPos);
    EXPECT_TRUE(ToolBool::isCanHandle);
    driver->advance(0.6f);
    eng::Image* arrow = floorControl().rightButton.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->takesTaps);
    EXPECT_NEAR(arrow->alpha(), 0, 0.01f);
}

TEST_F(WalkingTest, ArrowAtTheMatchingEndLeavesTheShopperFree) {
    struct Case {
        bool atMin;
        bool isLeft;
    };
    // Each pair asks for a walk further out than the floor can go: right at the minimum, left at
    // the maximum. The flag must stay true, or the shopper would be locked with no walk to free
    // it.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        float end = c.atMin ? floorControl().minXPos : floorControl().maxXPos;
        placeFloor(end);
        shopper().PlayerMove(c.isLeft);
        EXPECT_TRUE(ToolBool::isCanHandle);
        driver->advance(0.5f);
        EXPECT_FLOAT_EQ(floorX(), end);
    }
}

TEST_F(WalkingTest, WalkArrowStepsEightHundredInFixedTime) {
    placeFloor(0);
    shopper().PlayerMove(true);
    // Half-way only the open range 0 to 800 is checked, so the test does not depend on the easing.
    // Had the second call below been taken or queued, the floor would not rest at 800.
    driver->advance(Walk::kStepSeconds / 2);
    EXPECT_GT(floorX(), 0);
    EXPECT_LT(floorX(), 800);
    shopper().PlayerMove(false);  // busy: dropped
    driver->advance(Walk::kStepSeconds / 2 + 0.05f);
    EXPECT_FLOAT_EQ(floorX(), 800);
}

TEST_F(WalkingTest, ListIconWalkGoesAtFiveHundredAUnitsASecondThenOpens) {
    listOf(GamePanel::DrinksPanel);
    placeFloor(1226);
    shopper().PlayerGoToPanel(GamePanel::DrinksPanel);
    EXPECT_LT(holderScaleX(), 0) << "the drinks lie to the right: faces right";
    // 1226 to 503 is 723 units, and the walk's length in time is that distance over the speed,
    // unlike the arrow's fixed time.
    float seconds = (1226.0f - 503.0f) / Walk::kSpeed;
    driver->advance(seconds / 2);
    EXPECT_LT(floorX(), 1226);
    EXPECT_GT(floorX(), 503) << "still on the way half-way through";
    // If this call were taken, the floor would head for the fish stop at -1047 instead of resting
    // at 503.
    shopper().PlayerGoToPanel(GamePanel::FishPanel);  // ignored while walking
    driver->advance(seconds / 2 + 0.02f);
    EXPECT_FLOAT_EQ(floorX(), 503);
    EXPECT_TRUE(eng::tween::isTweening(driver->node("DrinksButton"))) << "the sign pulses";
    EXPECT_EQ(driver->node("DrinksPanel(Clone)"), nullptr) << "not yet on arriving";
    // With the 0.02 s already run past arrival, this makes 0.34 s, just beyond the 0.3 s delay.
    driver->advance(0.32f);
    EXPECT_NE(driver->node("DrinksPanel(Clone)"), nullptr) << "the panel opens 0.3 s after arriving";
}

TEST_F(WalkingTest, AListIconWalkStopsInFrontOfEachDepartment) {
    struct Stop {
        GamePanel department;
        float floorX;
    };
    const Stop stops[] = {{GamePanel::VegetablesPanel, 1226}, {GamePanel::DrinksPanel, 503},  {GamePanel::CommodityPanel, -141},
                          {GamePanel::ToysPanel, -768},       {GamePanel::ClothesPanel, -1610}, {GamePanel::SugarPanel, 1618},
                          {GamePanel::CakePanel, 787},        {GamePanel::HamburgerPanel, -71}, {GamePanel::FishPanel, -1047}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(GamePanelName(stop.department));
        listOf(stop.department);
        // Starts 250 units from the stop on the side towards zero: 1226 is approached from 976 and
        // -1610 from -1360. Outermost stops are thus never approached from further out, and both
        // walking directions get covered.
        const float from = stop.floorX > 0 ? stop.floorX - 250 : stop.floorX + 250;
        placeFloor(from);
        shopper().PlayerGoToPanel(stop.department);
        driver->advance(250.0f / Walk::kSpeed + 0.05f);
        EXPECT_FLOAT_EQ(floorX(), stop.floorX);
        driver->advance(3);  // the panel opens; the shopper is done
        closePanels();
        // The world is not restarted between stops, so the flag is set by hand; left false, it
        // would make the next walk request be ignored.
        ToolBool::isCanHandle = true;
    }
}

TEST_F(WalkingTest, ListIconWalkFacesTheWayItGoes) {
    listOf(GamePanel::DrinksPanel);
    // From -141 the floor must rise to 503, the opposite way to the walk from 1226, so the facing
    // is opposite too.
    placeFloor(-141);
    shopper().PlayerGoToPanel(GamePanel::DrinksPanel);
    EXPECT_GT(holderScaleX(), 0) << "the drinks lie to the left: faces left";
    // The walk just begun holds the flag, and a request during a walk is dropped; freeing it lets
    // the next call get as far as logging its message.
    ToolBool::isCanHandle = true;
    shopper().PlayerGoToPanel(static_cast<GamePanel>(11));
    EXPECT_TRUE(driver->logged("没找到"));
}

// The floor's drags on every screen shape: the floor follows the finger in layout units, 1080 to the
// screen's height, so it stays under the finger however many pixels the screen has.
class FloorDragTest : public WalkingTest, public ::testing::WithParamInterface<eng::test::ScreenShape> {
protected:
    // The shape is set first because the base set-up already plays the opening on that screen.
    void SetUp() override {
        screen = GetParam();
        WalkingTest::SetUp();
    }
    // Screen points as layout units, worked out from the screen's height alone.
    float layout(float points) const { return points * 1080.0f / static_cast<float>(screen.height); }
    eng::ScreenPoint onTheFloor() const { return screenPoint(0.65f); }
};

TEST_P(FloorDragTest, DragFollowsTheFingerAndTurnsTheShopper) {
    // The floor follows the finger from where the drag began (the first move past the tap threshold).
    float start = floorX();
    driver->dragAt(onTheFloor(), {-300, 0}, 0.3f);
    // The travel is given as a band because the points spent reaching the tap threshold do not
    // move the floor; up to 50 of the 300 may be lost. On a screen 1440 high the band is 187.5 to
    // 225 layout units.
    EXPECT_LE(floorX(), start - layout(250));
    EXPECT_GE(floorX(), start - layout(300));
    EXPECT_LT(holderScaleX(), 0) << "dragging left walks right";
    float afterFirst = floorX();
    driver->dragAt(onTheFloor(), {200, 0}, 0.3f);
    // Measured from where the first drag left the floor, since a new drag carries on from there.
    EXPECT_GE(floorX(), afterFirst + layout(150));
    EXPECT_LE(floorX(), afterFirst + layout(200));
    EXPECT_GT(holderScaleX(), 0) << "dragging right walks left";
    EXPECT_TRUE(ToolBool::isCanDragTheMap);
}

TEST_P(FloorDragTest, TheFloorStaysUnderTheFingerPixelForPixel) {
    eng::Node& sign = *driver->node("DrinksButton");  // any point of the floor
    for (float dx : {-300.0f, 180.0f}) {
        SCOPED_TRACE(dx);
        float startX = floorX();
        eng::ScreenPoint signOnScreen = driver->screenPositionOf(sign);
        // Here dx counts only the movement past the threshold, so the tolerance can be 0.05 rather
        // than a band. The same travel is checked twice, in layout units for the floor and in
        // screen points for the sign.
        dragBeyondTheThreshold(onTheFloor(), {dx, 0});
        EXPECT_NEAR(floorX() - startX, layout(dx), 0.05f);
        EXPECT_NEAR(driver->screenPositionOf(sign).x - signOnScreen.x, dx, 0.05f)
            << "moved as far as the finger on screen";
        EXPECT_FLOAT_EQ(driver->screenPositionOf(sign).y, signOnScreen.y);
    }
}

TEST_P(FloorDragTest, DragBeyondTheLimitStopsAtIt) {
    // Only 50 units of room are left for a 400-point drag, which is 400 units on a screen 1080
    // high, so the limit must cut it short.
    placeFloor(floorControl().maxXPos - 50);
    driver->dragAt(onTheFloor(), {400, 0}, 0.3f);
    driver->step();
    EXPECT_FLOAT_EQ(floorX(), floorControl().maxXPos);
}

INSTANTIATE_TEST_SUITE_P(Screens, FloorDragTest, ::testing::ValuesIn(eng::test::kScreenShapes),
                         eng::test::screenParamName);

// Uses the base fixture because WalkingTest's set-up would already have played the opening.
TEST_F(ShopFloorTest, DragDuringTheOpeningMovesNothing) {
    float start = floorX();
    driver->advance(3.0f);
    driver->dragAt({960, 700}, {-400, 0}, 0.5f);
    driver->step();
    EXPECT_FLOAT_EQ(floorX(), start);
    // The same drag once the opening is over does move the floor.
    playOpening();
    closePanels();
    // Read afresh after the opening, so the check does not depend on where the opening leaves the
    // floor. The 100 points between the drag and the expected 300 leave room for the threshold.
    float rolled = floorX();
    driver->dragAt({960, 700}, {-400, 0}, 0.5f);
    EXPECT_LT(floorX(), rolled - 300);
}

TEST_F(WalkingTest, GreetsAfterSixIdleSecondsAndGoesBack) {
    driver->tapAt({100, 900});  // a touch restarts the count
    driver->advance(5.9f);
    driver->tapAt({100, 900});
    // By now 11.8 s have passed since the first touch but only 5.9 s since the second, so a count
    // that was not restarted would already have shown the greeting.
    driver->advance(5.9f);
    EXPECT_EQ(shopperView(), "PlayerCe") << "a press at 5.9 s restarted the count";
    driver->advance(0.2f);
    EXPECT_EQ(shopperView(), "PlayerZheng") << "waves after 6 s without a touch";
    EXPECT_EQ(shopper().NowPlayer()->lastAnimationName(), "newAnimation_dazhaohu");
    driver->advance(1.9f);
    EXPECT_EQ(shopperView(), "PlayerCe") << "back to the last resting action";
    // The greeting must not be recorded as the last action, or the shopper would have no resting
    // action to return to.
    EXPECT_EQ(AnimationShowControler::LastAction, PlayerAnim::Ce_Idle);
}

}  // namespace
}  // namespace game::test
