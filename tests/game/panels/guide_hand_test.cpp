// The guide hand: when it shows (idle time, every third error, completion), where, and how long.
#include <gtest/gtest.h>

#include <cmath>

#include "game/panels/show_hind_click_class.h"
#include "tests/game/panels/panel_fixture.h"

namespace game::test {

// A guide aimed at a target under the canvas, as a panel has it once its aim has run.
class GuideHandTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        owner = world().createNode("Owner", holder);
        target = world().createNode("Target", owner);
        target->setLocalPosition({300, -200, 0});
        guide = owner->addComponent<BaseGruidControler>();
        guide->InitTheGruid(target);
    }
    // Taps empty space `times` times, `seconds` apart; counts the frames in between that show a hand.
    int framesWithHandsWhileTapping(int times, float seconds) {
        int frames = 0;
        for (int i = 0; i < times; ++i) {
            for (float waited = 0; waited < seconds; waited += driver->frameStep()) {
                driver->step();
                if (handsShown() > 0) ++frames;
            }
            driver->tapAt({1900, 20});
        }
        return frames;
    }

    eng::Node* owner = nullptr;
    eng::Node* target = nullptr;
    BaseGruidControler* guide = nullptr;
};

namespace {

TEST_F(GuideHandTest, AnIdleChildSeesTheHandEveryFourAndAHalfSeconds) {
    EXPECT_EQ(guide->GetTheCorrection(), flat(target->position()));
    driver->advance(4.4f);
    EXPECT_EQ(handsShown(), 0);
    driver->advance(0.15f);
    ASSERT_EQ(handsShown(), 1);
    driver->advance(0.85f);
    EXPECT_EQ(handsShown(), 0);  // one press lasts 0.8 s
    driver->advance(3.7f);
    EXPECT_EQ(handsShown(), 1);  // again 4.5 s after the first
}

TEST_F(GuideHandTest, TapsCloserThanTheWaitNeverBringTheIdleHandButErrorsStillDo) {
    EXPECT_EQ(framesWithHandsWhileTapping(6, 4.0f), 0);
    guide->SetError();
    guide->SetError();
    EXPECT_EQ(handsShown(), 0);
    guide->SetError();
    EXPECT_EQ(handsShown(), 1);
}

TEST_F(GuideHandTest, ErrorsCompletionAndContinuationDecideTheHands) {
    // E: a wrong choice, S: SetSuccess, C: SetContinue.
    struct Case {
        const char* script;
        int hands;
        int errorCountAfter;
    };
    const Case cases[] = {
        {"EE", 0, 2},       {"EEE", 1, 0},       {"EEEEEEE", 2, 1},
        {"SEEE", 0, 0},     {"SEEECEEE", 1, 0},  // hidden while complete, back after SetContinue
        {"EESCE", 1, 0},    {"EESE", 0, 0},      // the count survives completion
        {"ECEE", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        BaseGruidControler* fresh = world().createNode("Fresh", holder)->addComponent<BaseGruidControler>();
        fresh->InitTheGruid(target);
        for (const char* op = c.script; *op; ++op) {
            if (*op == 'E') fresh->SetError();
            if (*op == 'S') fresh->SetSuccess();
            if (*op == 'C') fresh->SetContinue();
        }
        EXPECT_EQ(countHands(fresh->node()), c.hands);
        EXPECT_EQ(fresh->errorCount(), c.errorCountAfter);
        fresh->node().destroy();
    }
}

TEST_F(GuideHandTest, AfterSuccessTheTimerShowsNothingUntilTheGameGoesOn) {
    driver->advance(3);
    guide->SetSuccess();
    EXPECT_EQ(guide->timeToGuild(), 0);
    driver->advance(10);
    EXPECT_EQ(handsShown(), 0);
    guide->SetContinue();
    driver->advance(4.4f);
    EXPECT_EQ(handsShown(), 0);  // the timer started again from 0
    driver->advance(0.15f);
    EXPECT_EQ(handsShown(), 1);
}

TEST_F(GuideHandTest, TheCallbackRunsOnEveryRequestEvenWithoutATarget) {
    int calls = 0;
    guide->SetShowGruidCallBack([&calls] { ++calls; });
    guide->ShowTheGruid();
    guide->SetZero();
    guide->ShowTheGruid();
    guide->InitTheGruid(nullptr);
    guide->ShowTheGruid();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(handsShown(), 1);  // only the first had a target
}

TEST_F(GuideHandTest, ACallbackThatClosesThePanelShowsNoHand) {
    guide->SetShowGruidCallBack([this] { owner->destroy(); });
    guide->ShowTheGruid();
    EXPECT_EQ(handsShown(), 0);
    driver->advance(1);
}

TEST_F(GuideHandTest, EachRequestPressesItsOwnHandOnTheTargetAndEachGoesAfterItsPress) {
    guide->ShowTheGruid();
    driver->advance(0.2f);
    guide->ShowTheGruid();  // while the first still presses
    ASSERT_EQ(handsShown(), 2);
    eng::Node* first = owner->child(owner->childCount() - 2);
    eng::Node* second = owner->child(owner->childCount() - 1);  // the newest is the last child
    EXPECT_EQ(second->name(), "Hind(Clone)");
    EXPECT_LT((flat(second->position()) - flat(target->position())).length(), 1e-4f);
    eng::Handle<eng::Node> firstHand(first);
    eng::Handle<eng::Node> secondHand(second);

    driver->advance(0.2f);  // the first at the bottom of its press
    EXPECT_NEAR(first->localScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(first->localRotation().z, 20.0f, 0.5f);
    driver->advance(0.38f);
    EXPECT_TRUE(firstHand);
    driver->advance(0.05f);
    EXPECT_FALSE(firstHand);  // gone after 0.8 s
    EXPECT_TRUE(secondHand);
    driver->advance(0.2f);
    EXPECT_FALSE(secondHand);
}

TEST_F(GuideHandTest, TheSharedPressWorksUnderAnyParentAndRefusesNone) {
    eng::Node* elsewhere = world().createNode("Elsewhere", canvas);
    eng::Node* hand = ShowHindClickClass::ClickGruid({2.5f, -1.5f}, elsewhere);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), elsewhere);
    EXPECT_LT((flat(hand->position()) - eng::Vec2{2.5f, -1.5f}).length(), 1e-4f);
    EXPECT_EQ(hand->position().z, 0);
    driver->advance(0.4f);
    EXPECT_NEAR(hand->localRotation().z, 20.0f, 0.5f);
    driver->advance(0.42f);
    EXPECT_EQ(countHands(*elsewhere), 0);

    EXPECT_EQ(ShowHindClickClass::ClickGruid({1, 1}, nullptr), nullptr);
    EXPECT_TRUE(driver->logged("ShowHindClickClass: no parent for the guide hand"));
}

}  // namespace
}  // namespace game::test
