// The claw machine: its layouts, the catch's timing, caught toys leaving the machine, the prize door,
// judging the caught toy, the guide's target in each phase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/departments/toys/toy_button_tools.h"
#include "tests/game/departments/toys/toys_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

using Stages = std::vector<std::string>;

// Adds a count of ToyButtonTools under the whole panel root, not just under ClawFrame. A toy left
// behind elsewhere in the panel, or hidden instead of removed, would therefore still raise the
// number.
class ToysLeavingTest : public ToysPanelTest {
protected:
    // Toys anywhere in the panel, shown or not.
    int toysInPanel() const { return static_cast<int>(root->getComponentsInChildren<ToyButtonTools>(true).size()); }
};

TEST_F(ToysPanelTest, BothLayoutsHoldEveryToyAsABigSeparateTargetInsideTheGlass) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Rabbit));
        ASSERT_NE(panel(), nullptr);
        // Cross-multiplying keeps the 4:3 check in whole numbers: 2048 x 1536 gives 6144 on both
        // sides and picks the tablet layout, while 1920 x 1080 gives 5760 against 4320 and picks
        // the phone one.
        const bool tablet = c.width * 3 == c.height * 4;
        EXPECT_EQ(root->name(), tablet ? "ToysPanel_Ipad(Clone)" : "ToysPanel(Clone)");
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());

        const eng::Node& card = *root->find("Card");
        // The boxes are measured in the card's own space, so the sizes and gaps below are in the
        // same units whatever the screen's resolution.
        Box glass = boxIn(*root->find("Machine/Glass"), card), screen = boxIn(*canvas(), card);
        std::vector<Box> targets;
        for (const char* name : kAllToys) {
            eng::Node* machineToy = toy(name);
            ASSERT_NE(machineToy, nullptr) << name;
            ToyButtonTools* tool = machineToy->getComponent<ToyButtonTools>();
            ASSERT_NE(tool, nullptr) << name;
            EXPECT_EQ(tool->thisToyName, name);
            EXPECT_EQ(tool->panel(), panel());
            EXPECT_EQ(spriteOf(*machineToy), std::string("Sprites/Toys/") + name);
            EXPECT_TRUE(inside(boxIn(*machineToy, card), glass)) << name;
            Box target = boxIn(*machineToy->find("TapArea"), card);  // where the toy takes taps
            EXPECT_GE(std::min(target.width(), target.height()), 96) << name;
            // Each tap area is compared with those gathered before it and added afterwards, so it
            // never meets itself and each pair is measured once: five toys give 0 + 1 + 2 + 3 + 4
            // = 10 gaps.
            for (const Box& other : targets) EXPECT_GE(gap(target, other), 16) << name;
            targets.push_back(target);
        }
        // The claw at rest hangs clear of every toy, and the carriage reaches the chute inside the glass.
        Box fingers = boxIn(*root->find("Machine/Glass/ClawFrame/toysHandle/leftCash"), card);
        for (const char* name : kAllToys) EXPECT_GT(gap(fingers, boxIn(*toy(name), card)), 0) << name;
        EXPECT_EQ(carriage()->localPosition(), eng::Vec3(Claw::kHomeX, Claw::kLiftedY, 0));
        for (const char* node : {"Card", "CloseButton", "Machine/Front", "WantedFrame"})
            EXPECT_TRUE(inside(boxIn(*root->find(node), card), screen)) << node;
        EXPECT_GE(gap(boxIn(*root->find("CloseButton"), card), boxIn(*root->find("Machine/Front"), card)), 0);
        // The prize picture's node is there from the start and its Image is merely switched off,
        // so an empty door shows in enabled() and not in a null node.
        EXPECT_FALSE(inDoor()->getComponent<eng::Image>()->enabled());  // nothing in the prize door yet
        EXPECT_EQ(doorShown(), Stages{"closeDoor"});
    }
}

// Times the catch from the tap in two runs, one with no sideways travel and one with two world
// units of it, so that the difference between them comes from the travel alone. Sideways distance
// is in world units and height in local layout units, so the two must not be mixed.
TEST_F(ToysPanelTest, TheCarriageTravelsASecondForEveryWorldUnitAndGoesDownAtFiveHundredUnitsASecond) {
    struct Case {
        const char* what;
        float worldUnitsAway;  // the carriage's start, left of the toy
    };
    for (const Case& c : {Case{"straight above", 0}, Case{"two world units away", 2}}) {
        SCOPED_TRACE(c.what);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Penguin));
        eng::Node* target = toy("Duck");
        eng::Vec3 start = carriage()->position();
        // Only x changes. The carriage keeps its lifted height, which the checks on
        // localPosition().y below rely on to tell travelling from going down.
        start.x = target->position().x - c.worldUnitsAway;
        carriage()->setPosition(start);
        const float toyY = target->localPosition().y;
        // The time is reckoned over the full height from the lifted carriage to the toy's own
        // place, although the carriage stops 390 above the toy. A toy at local y -215, for
        // example, gives 1000 / 500 = 2 s.
        const float down = std::abs(toyY - Claw::kLiftedY) / Claw::kLowerSpeed;

        ASSERT_TRUE(driver->tap("Duck"));
        const double tapped = world().clock().time();
        if (c.worldUnitsAway > 0) {
            // For the far case this is 0.2 + 2 / 2 = 1.2 s after the tap, half-way along. The
            // carriage must still be well left of the toy and fully lifted, which shows that it
            // does not go down while it travels.
            driver->advance(Claw::kClawSeconds + c.worldUnitsAway / 2);
            EXPECT_LT(carriage()->position().x, target->position().x - 0.1f);  // on its way
            EXPECT_EQ(carriage()->localPosition().y, Claw::kLiftedY);
        }
        // The first frame below the lifted height marks the end of the travel. The far case gets
        // there about 0.2 + 2 = 2.2 s after the tap, inside the 3 s limit. Since frames are polled
        // one by one, the time is compared with a few frames of slack.
        ASSERT_TRUE(stepUntil([&] { return carriage()->localPosition().y < Claw::kLiftedY; }, 3));
        EXPECT_NEAR(world().clock().time() - tapped, Claw::kClawSeconds + c.worldUnitsAway, 3 * driver->frameStep());
        EXPECT_NEAR(carriage()->position().x, target->position().x, 1e-3f);  // over the toy when it starts down

        ASSERT_TRUE(stepUntil([&] { return !heardAt("CatchTheToy").empty(); }, 3));
        EXPECT_NEAR(heardAt("CatchTheToy")[0] - tapped, Claw::kClawSeconds + c.worldUnitsAway + down, 3 * driver->frameStep());
        EXPECT_NEAR(carriage()->localPosition().y, toyY + 390, 1e-3f);
        // The sound comes when the carriage reaches the toy, before the fingers have shut. They
        // need another kClawSeconds to turn back to 0 degrees, the closed position.
        driver->advance(Claw::kClawSeconds);
        EXPECT_NEAR(root->find("Machine/Glass/ClawFrame/toysHandle/leftCash")->localRotation().z, 0, 1e-3f);  // gripping
    }
}

// Follows one toy through the whole catch, using the sounds as time marks: CatchTheToy at the
// grip, ItemFlying at the release over the chute, ThingsDrop at the end of the fall. The monkey is
// wanted and the hippo is caught, so the run ends with a wrong judgement.
TEST_F(ToysPanelTest, TheCaughtToyIsLiftedCarriedToTheChuteDroppedAndShownBehindAPrizeDoorOpeningInThreeStages) {
    ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Monkey));
    // The pointer is taken before the tap because toy() searches under ClawFrame, and the hippo
    // moves first to the carriage and then to toyHolder. It is not used once the door has opened,
    // when the hippo has left the machine.
    eng::Node* hippo = toy("Hippo");
    EXPECT_EQ(root->find("Machine/Glass/ClawFrame/toysHandle/leftCash")->localRotation().z, 0);
    ASSERT_TRUE(driver->tap("Hippo"));
    driver->advance(Claw::kClawSeconds + 0.02f);
    EXPECT_NEAR(root->find("Machine/Glass/ClawFrame/toysHandle/leftCash")->localRotation().z, -30, 1e-3f);
    EXPECT_NEAR(root->find("Machine/Glass/ClawFrame/toysHandle/rightCash")->localRotation().z, 30, 1e-3f);

    ASSERT_TRUE(stepUntil([&] { return !heardAt("CatchTheToy").empty(); }, 6));
    driver->advance(Claw::kClawSeconds + 0.02f);
    EXPECT_EQ(hippo->parent(), carriage());  // lifted with the carriage, behind the fingers and hub
    EXPECT_LT(hippo->siblingIndex(), root->find("Machine/Glass/ClawFrame/toysHandle/leftCash")->siblingIndex());
    ASSERT_TRUE(stepUntil([&] { return !heardAt("ItemFlying").empty(); }, 4));
    EXPECT_NEAR(carriage()->localPosition().x, Claw::kChuteX, 1e-3f);
    EXPECT_NEAR(carriage()->localPosition().y, Claw::kLiftedY, 1e-3f);
    EXPECT_EQ(hippo->parent(), root->find("Machine/toyHolder"));
    EXPECT_EQ(doorShown(), Stages{"closeDoor"});

    ASSERT_TRUE(stepUntil([&] { return !heardAt("ThingsDrop").empty(); }, 2));
    const double dropped = heardAt("ThingsDrop")[0];
    EXPECT_NEAR(dropped - heardAt("ItemFlying")[0], Claw::kDropSeconds, 2 * driver->frameStep());
    EXPECT_NEAR(hippo->localPosition().y, Claw::kDroppedToY, 1e-3f);
    // The carriage goes home while the toy falls. A quarter of kChuteX is -55.75, so at least
    // three quarters of the way from -223 to 0 must be behind it by now.
    EXPECT_GT(carriage()->localPosition().x, Claw::kChuteX / 4);  // nearly home

    // The door's stages, each with the time it first showed.
    std::vector<std::pair<Stages, double>> stages;
    // A stage is noted only when the set of shown doors changes, and `last` is updated in the same
    // call. Each entry holds the whole set, so a stage that stayed on beside the next one would
    // fail the checks. The opening takes 0.3 + 0.25 + 0.25 = 0.8 s, and the rest of the 1.2 s
    // would reveal an extra change.
    for (Stages last = doorShown(); world().clock().time() < dropped + 1.2;) {
        driver->step();
        if (doorShown() != last) stages.emplace_back(last = doorShown(), world().clock().time());
    }
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[0].first, Stages{"half3_4"});
    EXPECT_EQ(stages[1].first, Stages{"openHalf"});
    EXPECT_EQ(stages[2].first, Stages{"openDoor"});
    EXPECT_NEAR(stages[0].second - dropped, Claw::kVanishSeconds, 2 * driver->frameStep());
    EXPECT_NEAR(stages[1].second - stages[0].second, 0.25, 2 * driver->frameStep());
    EXPECT_NEAR(stages[2].second - stages[1].second, 0.25, 2 * driver->frameStep());
    EXPECT_EQ(toy("Hippo"), nullptr);  // gone from the machine
    EXPECT_EQ(spriteOf(*inDoor()), "Sprites/Toys/Hippo");
    EXPECT_TRUE(inDoor()->getComponent<eng::Image>()->enabled());
    EXPECT_TRUE(panel()->isToyWaitingInDoor());
    EXPECT_EQ(carriage()->localPosition(), eng::Vec3(Claw::kHomeX, Claw::kLiftedY, 0));

    sendUp();  // judged wrong: the door shuts at once
    EXPECT_EQ(doorShown(), Stages{"closeDoor"});
    EXPECT_EQ(inDoor()->localPosition(), Claw::kPrizeDoorPlace);
    EXPECT_EQ(inDoor()->localScale(), eng::Vec3(1, 1, 1));
}

TEST_F(ToysLeavingTest, AToyNotWantedDropsBackIntoItsPlaceInTheMachineAndOnlyTheBoughtToyLeaves) {
    ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Penguin));
    int judged = 0;
    // The monkey twice: a toy that came back is caught and comes back again just the same.
    for (const char* wrong : {"Monkey", "Rabbit", "Monkey", "Duck", "Hippo"}) {
        SCOPED_TRACE(wrong);
        // Place, scale and sibling index are read before the catch, because toy(wrong) finds
        // nothing while the toy waits in the door.
        const eng::Vec3 home = toy(wrong)->localPosition();
        const eng::Vec3 homeScale = toy(wrong)->localScale();
        const int homeIndex = toy(wrong)->siblingIndex();
        ASSERT_NO_FATAL_FAILURE(catchToy(wrong));
        EXPECT_EQ(toy(wrong), nullptr);  // out of its place while it waits in the prize door
        EXPECT_EQ(spriteOf(*inDoor()), std::string("Sprites/Toys/") + wrong);
        ASSERT_TRUE(driver->tap("cashedToy"));
        // `judged` is the number of error sounds so far, so this waits for one more. It stops on
        // the frame of the judgement, where sendUp() would run on a little and miss the top of the
        // drop back.
        ASSERT_TRUE(stepUntil([&] { return heardAt("ChooseError").size() > static_cast<size_t>(judged); }, 2));
        ++judged;
        // Back in its place, dropping in from above: down all the way, never below its place.
        eng::Node* back = toy(wrong);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->siblingIndex(), homeIndex);
        EXPECT_EQ(back->localScale(), homeScale);
        EXPECT_NEAR(back->localPosition().y, home.y + 260, 1);
        for (float last = back->localPosition().y, t = 0; t < 0.45f; t += driver->frameStep()) {
            driver->step();
            EXPECT_LE(back->localPosition().y, last + 1e-3f);
            EXPECT_GE(back->localPosition().y, home.y - 1e-3f);
            last = back->localPosition().y;
        }
        EXPECT_NEAR(back->localPosition().x, home.x, 1e-3f);
        EXPECT_NEAR(back->localPosition().y, home.y, 1e-3f);
        EXPECT_EQ(eng::groupAlpha(*back), 1);
        EXPECT_EQ(toysInPanel(), 5);
        // One hand shows after the third wrong toy, and none after the first, second, fourth and
        // fifth.
        EXPECT_EQ(hands(), judged % 3 == 0 ? 1u : 0u);
        EXPECT_TRUE(ToolBool::isToysCanClick);
        driver->advance(1.0f);
    }
    EXPECT_TRUE(heardAt("Chooseright").empty());

    ASSERT_NO_FATAL_FAILURE(catchToy("Penguin"));
    EXPECT_EQ(toy("Penguin"), nullptr);
    ASSERT_TRUE(driver->tap("cashedToy"));
    const double sent = world().clock().time();
    driver->advance(Claw::kFlySeconds + 0.02f);
    ASSERT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_EQ(toy("Penguin"), nullptr);  // bought: it does not come back
    EXPECT_EQ(toysInPanel(), 4);
    const double right = heardAt("Chooseright")[0];
    EXPECT_NEAR(right - sent, Claw::kFlySeconds, 2 * driver->frameStep());
    // The step is worked out from the judgement's own time, so it lands at 0.25 s after it however
    // far the frames above ran past: 0.01 s past leaves 0.24 s to go.
    driver->advance(static_cast<float>(right + 0.25 - world().clock().time()));  // reported 0.2 s after the judgement
    // The drink comes first in the list, so the toy is entry 1. Checking both entries shows that
    // the sale marks the toy's entry and leaves the drink open.
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
    EXPECT_TRUE(driver->logged("成功购买了<color=green>ToysPanel</color>类型的商品： ，该商品的ID为3"));
    driver->advance(static_cast<float>(right + 0.75 - world().clock().time()));
    // The panel is looked up in the world by name, since `root` must not be used once the panel
    // has closed.
    EXPECT_EQ(world().findByName("ToysPanel(Clone)"), nullptr);
    EXPECT_FALSE(ToolBool::isOpeningPanel);
}

TEST_F(ToysPanelTest, TapsDuringACatchWhileAToyWaitsOrWhileItFliesAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Duck));
    ASSERT_TRUE(driver->tap("Rabbit"));
    // The waits add up to 0.1, 1.1, 3.1 and 5.1 s after the first tap. tap() returns true even for
    // a tap the machine ignores, so the proof lies in caughtName() and the sound counts.
    for (float wait : {0.1f, 1.0f, 2.0f, 2.0f}) {  // opening, going down, carrying, dropping
        driver->advance(wait);
        ASSERT_TRUE(driver->tap("Duck"));
        EXPECT_EQ(panel()->caughtName(), "Rabbit");
    }
    ASSERT_TRUE(stepUntil([this] { return panel()->isToyWaitingInDoor(); }, kCatchAndTravel));
    ASSERT_TRUE(driver->tap("Duck"));  // while the rabbit waits in the door
    driver->advance(0.5f);
    EXPECT_EQ(heardAt("CatchTheToy").size(), 1u);
    EXPECT_NE(toy("Duck"), nullptr);
    EXPECT_EQ(panel()->caughtName(), "Rabbit");

    ASSERT_TRUE(driver->tap("cashedToy"));
    driver->advance(0.4f);
    ASSERT_TRUE(driver->tap("cashedToy"));  // while it flies
    ASSERT_TRUE(driver->tap("Duck"));
    // The flight has now had 0.4 + 1.2 = 1.6 s, enough for its own judgement. The further 1.2 s
    // below would bring out a second one if the tap in mid-flight had started or queued another
    // flight.
    driver->advance(Claw::kFlySeconds);
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    driver->advance(Claw::kFlySeconds);
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    EXPECT_EQ(heardAt("CatchTheToy").size(), 1u);

    ASSERT_TRUE(driver->tap("Duck"));  // the positive control: after the judgement a tap catches
    EXPECT_EQ(panel()->caughtName(), "Duck");
}

TEST_F(ToysPanelTest, TheGuideAimsAtTheWantedToyThenTheToyInTheDoorAndNowhereDuringACatchOrAfterTheSale) {
    ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Hippo));
    EXPECT_EQ(panel()->getCorrectTransform(), toy("Hippo"));

    ASSERT_TRUE(driver->tap("Duck"));
    driver->advance(1.0f);
    EXPECT_EQ(panel()->getCorrectTransform(), nullptr);  // catching
    driver->advance(5.0f);  // past the idle wait: still no hand
    EXPECT_EQ(hands(), 0u);
    ASSERT_TRUE(stepUntil([this] { return panel()->isToyWaitingInDoor(); }, kCatchAndTravel));
    EXPECT_EQ(panel()->getCorrectTransform(), inDoor());

    ASSERT_TRUE(driver->tap("cashedToy"));
    driver->advance(0.5f);
    EXPECT_EQ(panel()->getCorrectTransform(), nullptr);  // flying
    driver->advance(Claw::kFlySeconds);
    EXPECT_EQ(panel()->getCorrectTransform(), toy("Hippo"));  // judged wrong: back to the machine

    ASSERT_NO_FATAL_FAILURE(catchToy("Hippo"));
    EXPECT_EQ(panel()->getCorrectTransform(), inDoor());
    sendUp();
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    // This has to be read straight after sendUp(), which stops about 0.05 s past the judgement,
    // while the panel is still open.
    EXPECT_EQ(panel()->getCorrectTransform(), nullptr);
    EXPECT_EQ(hands(), 0u);
}

TEST_F(ToysPanelTest, AToyTakenAwayDuringItsCatchEndsTheCatchAndTheMachineOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(openWanting(ToyType::Duck));
    ASSERT_TRUE(driver->tap("Monkey"));
    driver->advance(1.0f);  // travelling
    // The toy goes while the carriage is on its way, so the loss is noticed on arrival, at about
    // 0.2 + 4.2 = 4.4 s. The checks run 6 s after the tap, which leaves 1.6 s for the way home.
    toy("Monkey")->destroy();
    driver->advance(5.0f);  // the carriage finds no toy when it arrives, 4.4 s after the tap, and goes home
    EXPECT_TRUE(driver->logged("ToysPanel: the toy being caught is gone; the catch ends"));
    EXPECT_TRUE(heardAt("CatchTheToy").empty());
    EXPECT_TRUE(ToolBool::isToysCanClick);
    EXPECT_EQ(carriage()->localPosition(), eng::Vec3(Claw::kHomeX, Claw::kLiftedY, 0));
    EXPECT_EQ(panel()->getCorrectTransform(), toy("Duck"));
    // A full catch and sale afterwards shows that the broken-off catch left nothing behind that
    // blocks the next one.
    ASSERT_NO_FATAL_FAILURE(catchToy("Duck"));
    sendUp();
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
}

// The list holds just a drink, so no entry names a toy. The wanted name, the picture in the frame
// and the guide's target must then agree on the hippo.
TEST_F(ToysPanelTest, WithoutAToysEntryThePanelShowsTheHippo) {
    ASSERT_NO_FATAL_FAILURE(openTemplate("UIPanel/ToysPanel", {{0, GamePanel::DrinksPanel, 2, {}, false}}));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->wantedName(), "Hippo");
    EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), "Sprites/Toys/Hippo");
    EXPECT_EQ(panel()->getCorrectTransform(), toy("Hippo"));
}

}  // namespace
}  // namespace game::test
