// The weighing station: the buttons' pulses in turn, the wrong-button wobble, the right press and
// the printed ticket, the ticket onto the bag by tap or drag, the bag into the cart, the purchase
// report, the timed hints, and a produce with no bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/tool_bool.h"
#include "game/departments/vegetables/ticket_tool.h"
#include "game/departments/vegetables/vegetable_scale_tool.h"
#include "game/panels/swap_or_click.h"
#include "tests/game/departments/vegetables/produce_fixture.h"

namespace game::test {
namespace {

// The station's fixed numbers: seconds, and local places in layout units.
struct Station {
    static constexpr float kPrintSeconds = 0.3f;                  // the ticket out of the printer
    static constexpr eng::Vec3 kTicketPrinted{66, -218, 0};       // where it is printed to
    static constexpr float kTicketToBagSeconds = 1;
    static constexpr eng::Vec3 kBagInTheCart{-441, -378, 0};
    static constexpr float kHandWaitSeconds = 0.5f;               // the drag hint: wait, tilt, drag
    static constexpr float kHandTiltSeconds = 0.35f;
    static constexpr float kHandDragSeconds = 1.5f;
};

// The scale's buttons in sibling order.
constexpr const char* kButtons[] = {"daizhuangxihongshi", "daizhuangbaicai", "daizhuangputao", "daizhuangchengzi"};

class TakeWeightPanelTest : public ProduceTest {
protected:
    void SetUp() override {
        ProduceTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(openScale(FruitType::Tomato));
        opened = world().clock().time() - driver->frameStep();
    }
    eng::Node* button(const std::string& name) const { return root->find("Scale/Buttons/" + name); }
    eng::Node* ticket() { return world().findByName("Ticket"); }
    eng::Node* bag() const { return root->find("BagHolder/Bag"); }
    // Presses the right button and waits until the ticket is out of the printer.
    void pressRightAndPrint() {
        ASSERT_TRUE(driver->tap("daizhuangxihongshi"));
        driver->advance(Station::kPrintSeconds + 0.05f);
    }
    // Sends the printed ticket onto the bag with a tap, and waits until it is stuck there.
    void labelTheBag() {
        ASSERT_NO_FATAL_FAILURE(pressRightAndPrint());
        ASSERT_TRUE(driver->tap("Ticket"));
        driver->advance(Station::kTicketToBagSeconds + 0.05f);
    }
    double opened = 0;
};

TEST_F(TakeWeightPanelTest, TheButtonsPulseInSiblingOrderFromTwoSecondsOnEveryFiveSecondsUntilTheRightPress) {
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(button(kButtons[i])->parent()->child(i), button(kButtons[i]));
    driver->advance(14.5f - driver->frameStep());
    std::vector<double> dings = heardAt("Ding");
    ASSERT_EQ(dings.size(), 12u);
    for (size_t k = 0; k < dings.size(); ++k) {
        double expected = 2 + 0.8 * static_cast<double>(k % 4) + 5 * static_cast<double>(k / 4);
        EXPECT_NEAR(dings[k] - opened, expected, 2 * driver->frameStep()) << k;
    }
    // One button swells at a time, in its turn: at 2.9 s the second is up, the others at rest.
    restart();
    ASSERT_NO_FATAL_FAILURE(openScale(FruitType::Tomato));
    driver->advance(2.9f);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(button(kButtons[i])->localScale().x != 1, i == 1) << kButtons[i];

    ASSERT_NO_FATAL_FAILURE(pressRightAndPrint());
    size_t heard = heardAt("Ding").size();
    driver->advance(10);
    EXPECT_EQ(heardAt("Ding").size(), heard);  // no pulse after the right press
    for (const char* name : kButtons) {
        EXPECT_FALSE(button(name)->getComponent<VegetableScaleTool>()->pulses()) << name;
        EXPECT_FLOAT_EQ(button(name)->localScale().x, 1) << name;
    }
}

TEST_F(TakeWeightPanelTest, AWrongButtonWobblesWithChooseErrorAgainAndAgainAndCountsNothingOnTheGuide) {
    eng::Node& cabbage = *button("daizhuangbaicai");
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(driver->tap("daizhuangbaicai"));
        EXPECT_EQ(heardAt("ChooseError").size(), static_cast<size_t>(press));
        EXPECT_EQ(scale()->guide()->errorCount(), 0);
        driver->advance(0.2f - driver->frameStep());
        EXPECT_NEAR(cabbage.localRotation().z, 30, 1);
        driver->advance(0.4f);
        EXPECT_NEAR(cabbage.localRotation().z, -30, 1);
        driver->advance(0.85f);
        EXPECT_NEAR(cabbage.localRotation().z, 0, 0.01);
    }
    EXPECT_EQ(scale()->guide()->errorCount(), 0);
    EXPECT_TRUE(scale()->isScaleHintDue());
    EXPECT_TRUE(heardAt("ParticalSoundEffect").empty());
    EXPECT_FALSE(root->find("RightImage")->activeSelf());
}

TEST_F(TakeWeightPanelTest, TheRightButtonStartsTheStarsTicksPrintsTheTicketAndTakesNoMorePresses) {
    eng::Vec3 tomatoAt = button("daizhuangxihongshi")->position();
    eng::Image* ticketImage = ticket()->getComponent<eng::Image>();
    EXPECT_TRUE(ticketImage->maskable);
    ASSERT_TRUE(driver->tap("daizhuangxihongshi"));
    EXPECT_EQ(heardAt("ParticalSoundEffect").size(), 1u);
    EXPECT_TRUE(root->find("RightImage")->activeSelf());
    EXPECT_LT((root->find("RightImage")->position() - tomatoAt).length(), 1e-4f);
    EXPECT_TRUE(root->find("Star")->getComponent<eng::ParticleEffect>()->isPlaying());
    EXPECT_FALSE(scale()->isScaleHintDue());
    EXPECT_TRUE(scale()->isTicketHintDue());
    EXPECT_EQ(ticket()->getComponent<SwapOrClick>(), nullptr);  // not while it prints
    driver->advance(Station::kPrintSeconds);
    EXPECT_FALSE(ticketImage->maskable);
    EXPECT_NE(ticket()->getComponent<SwapOrClick>(), nullptr);
    EXPECT_EQ(ticket()->parent(), bag()->parent());  // drawn over the bag it goes onto

    for (const char* name : kButtons) {
        EXPECT_FALSE(button(name)->getComponent<eng::Button>()->acceptsTaps()) << name;
        ASSERT_TRUE(driver->tap(name));
    }
    EXPECT_TRUE(heardAt("ChooseError").empty());
    EXPECT_EQ(heardAt("ParticalSoundEffect").size(), 1u);
}

TEST_F(TakeWeightPanelTest, TheTicketPrintsOutUnderThePrinterToItsPlace) {
    eng::Node* printer = root->find("Scale/Printer");
    eng::Vec3 hidden = ticket()->position();
    const float halfTicket = 0.01f * 150 / 2;  // world units
    EXPECT_GT(hidden.y - halfTicket, printer->position().y);  // wholly inside the printer, clipped
    ASSERT_NO_FATAL_FAILURE(pressRightAndPrint());
    eng::Vec3 printed = ticket()->position();
    EXPECT_LT(printed.y + halfTicket, printer->position().y + 1e-3f);  // its top at the slot or below
    // Printed to local (66, -218) in the paper roll it slid down from.
    eng::Vec2 inRoll = root->find("Scale/Printer/Paper")->worldMatrix().inverse().apply({printed.x, printed.y});
    EXPECT_NEAR(inRoll.x, Station::kTicketPrinted.x, 0.01);
    EXPECT_NEAR(inRoll.y, Station::kTicketPrinted.y, 0.01);
}

TEST_F(TakeWeightPanelTest, TheTicketGoesOntoTheBagByTapOrByADragLetGoAnywhere) {
    struct Case {
        const char* how;
        bool drag;
        eng::ScreenPoint delta;
    };
    const Case cases[] = {{"tap", false, {}}, {"drag over the cart", true, {-900, -100}}, {"drag off the card", true, {200, 300}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        restart();
        ASSERT_NO_FATAL_FAILURE(openScale(FruitType::Tomato));
        ASSERT_NO_FATAL_FAILURE(pressRightAndPrint());
        eng::Handle<eng::Node> paper = ticket();  // kept: look-ups by name miss it once it is put away
        EXPECT_FALSE(bag()->getComponent<TicketTool>()->canMove());
        if (c.drag)
            ASSERT_TRUE(driver->drag("Ticket", c.delta, 0.3f));
        else
            ASSERT_TRUE(driver->tap("Ticket"));
        EXPECT_FALSE(scale()->isTicketHintDue());
        EXPECT_FALSE(paper->getComponent<SwapOrClick>()->enabled());
        EXPECT_NE(paper->find("LookNice(Clone)"), nullptr);
        EXPECT_FALSE(root->find("BagHolder/Bag/TicketOnBag")->activeSelf());
        driver->advance(Station::kTicketToBagSeconds);
        EXPECT_TRUE(root->find("BagHolder/Bag/TicketOnBag")->activeSelf());
        EXPECT_FALSE(paper->activeSelf());
        EXPECT_TRUE(bag()->getComponent<TicketTool>()->canMove());
        EXPECT_TRUE(scale()->isBagHintDue());
    }
}

TEST_F(TakeWeightPanelTest, TheUnlabelledBagStaysAndTheLabelledBagGoesIntoTheCartOnceBoughtOneSecondLaterClosedHalfASecondAfter) {
    ASSERT_TRUE(driver->tap("Bag"));  // not labelled yet: it stays
    ASSERT_TRUE(driver->drag("Bag", {-300, 0}, 0.2f));
    EXPECT_EQ(bag()->localPosition(), eng::Vec3(226.8f, -309, 0));
    ASSERT_NO_FATAL_FAILURE(labelTheBag());

    ASSERT_TRUE(driver->tap("Bag"));
    double sent = world().clock().time();
    ASSERT_TRUE(driver->tap("Bag"));
    ASSERT_TRUE(driver->drag("Bag", {100, 0}, 0.1f));
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_FALSE(scale()->isBagHintDue());
    driver->advance(static_cast<float>(sent + 1 - 0.05 - world().clock().time()));
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
    driver->advance(0.1f);
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    EXPECT_FALSE(model->needToBuy[0].isSucceedBuy);
    EXPECT_EQ(bag()->localPosition(), Station::kBagInTheCart);
    EXPECT_NE(bag()->find("LookNice(Clone)"), nullptr);
    std::vector<std::string> lines = driver->logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "成功购买了<color=green>VegetablesPanel</color>类型的商品： ，该商品的ID为0"), 1);
    driver->advance(0.4f);
    EXPECT_NE(world().findByName("TakeWeightPanel(Clone)"), nullptr);
    driver->advance(0.1f);
    EXPECT_EQ(world().findByName("TakeWeightPanel(Clone)"), nullptr);
    EXPECT_FALSE(ToolBool::isOpeningPanel);
    driver->advance(3);
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

// Hands under the panel's root, and whether one of them is within `near` world units of `at`.
bool aHandNear(const eng::Node& root, eng::Vec3 at, float near = 0.05f) {
    for (size_t i = 0; i < root.childCount(); ++i) {
        const eng::Node* hand = root.child(i);
        if (hand->name() == "Hind(Clone)" && (hand->position() - at).length() < near) return true;
    }
    return false;
}

TEST_F(TakeWeightPanelTest, AHintEveryFourSecondsOnOneTimerThroughTheButtonTheTicketAndTheBagPhases) {
    auto at = [&](double seconds) { driver->advance(static_cast<float>(opened + seconds - world().clock().time())); };
    eng::Vec3 rightButton = button("daizhuangxihongshi")->position();
    at(3.95);
    EXPECT_EQ(hands(), 0u);
    at(4.1);
    EXPECT_EQ(hands(), 1u);
    EXPECT_TRUE(aHandNear(*root.get(), rightButton, 0.6f));  // pressing, a little off its spot
    at(7.95);
    EXPECT_EQ(hands(), 0u);
    at(8.1);
    EXPECT_EQ(hands(), 1u);

    at(9);  // the timer stands at 1 s: the first ticket hint comes 3 s after the press
    ASSERT_NO_FATAL_FAILURE(pressRightAndPrint());
    eng::Handle<eng::Node> paper = ticket();
    at(11.95);
    EXPECT_EQ(hands(), 0u);
    at(12.1);
    ASSERT_EQ(hands(), 1u);
    EXPECT_TRUE(aHandNear(*root.get(), paper->position()));
    at(12 + Station::kHandWaitSeconds + Station::kHandTiltSeconds + Station::kHandDragSeconds + 0.05);
    EXPECT_TRUE(aHandNear(*root.get(), bag()->position()));
    at(14.9);
    EXPECT_EQ(hands(), 0u);

    at(15);  // the timer stands at 3 s and waits while the ticket flies to the bag
    ASSERT_TRUE(driver->tap("Ticket"));
    at(16.9);
    EXPECT_EQ(hands(), 0u);
    EXPECT_TRUE(scale()->isBagHintDue());
    at(17.15);
    EXPECT_EQ(hands(), 1u);
    EXPECT_TRUE(aHandNear(*root.get(), bag()->position(), 0.6f));
    ASSERT_TRUE(driver->tap("Bag"));
    at(26);
    EXPECT_EQ(world().findByName("TakeWeightPanel(Clone)"), nullptr);
}

TEST_F(TakeWeightPanelTest, AProduceWithNoBagIsLoggedAndNoButtonIsRight) {
    restart();
    ASSERT_NO_FATAL_FAILURE(openScale(FruitType::aubergine));
    EXPECT_TRUE(driver->logged("随机到了没有做的图！1"));
    EXPECT_TRUE(scale()->targetName.empty());
    for (const char* name : kButtons) ASSERT_TRUE(driver->tap(name));
    EXPECT_EQ(heardAt("ChooseError").size(), 4u);
    driver->advance(9);
    EXPECT_EQ(hands(), 0u);
    EXPECT_NE(world().findByName("TakeWeightPanel(Clone)"), nullptr);
}

}  // namespace
}  // namespace game::test
