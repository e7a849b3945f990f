// The egg machine: the ticket takes one tap, the handle only once the ticket is in and only once,
// the hints on the ticket and then the handle every 6 s, and egg smashing 5.317 s + 3 s after the
// handle's tap.
#include <gtest/gtest.h>

#include "game/rewards/smash_eggs_panel.h"
#include "tests/game/panels/layout_boxes.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

class EggMachineTest : public EndOfVisitTest {
protected:
    void SetUp() override {
        EndOfVisitTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::RoleEggsPanel));
        opened = world().clock().time();
    }
    SmashEggsPanel* machine() { return panel<SmashEggsPanel>(); }
    eng::Node* ticket() { return node("TicketMask/TicketPath/Ticket"); }
    eng::Node* handle() { return node("HandleSeat/Handle"); }
    void advanceTo(double t) { driver->advance(static_cast<float>(t - world().clock().time())); }
    double opened = 0;
};

TEST_F(EggMachineTest, TheTicketTakesOneTapAndTheHandleWorksOnlyOnceTheTicketIsIn) {
    driver->advance(0.6f);
    ASSERT_TRUE(tapNode(handle()));
    EXPECT_TRUE(heardAt("RoleTheEgg").empty()) << "the handle before the ticket";
    ASSERT_TRUE(tapNode(ticket()));
    double fed = world().clock().time();
    EXPECT_FALSE(machine()->isTicketWaiting());
    driver->advance(0.5f);
    ASSERT_TRUE(tapNode(ticket()));  // a second tap while it travels
    ASSERT_TRUE(tapNode(handle()));  // the handle while the ticket travels
    EXPECT_TRUE(heardAt("RoleTheEgg").empty());
    advanceTo(fed + 2.05);
    EXPECT_NEAR(ticket()->localPosition().y, 600, 0.01);
    EXPECT_NEAR(ticket()->localPosition().x, -110.9, 0.01);
    EXPECT_TRUE(machine()->isHandleWaiting());

    ASSERT_NE(node("HandleSeat/Seat"), nullptr);
    EXPECT_TRUE(inside(boxIn(*handle(), *node("HandleSeat/Seat")), boxIn(*node("HandleSeat/Seat"), *node("HandleSeat/Seat"))))
        << "at rest the knob sits in its seat";
    ASSERT_TRUE(tapNode(handle()));
    double turned = world().clock().time();
    EXPECT_EQ(heardAt("RoleTheEgg").size(), 1u);
    EXPECT_EQ(heardAt("OnComplete").size(), 1u);
    ASSERT_TRUE(tapNode(handle()));
    EXPECT_EQ(heardAt("RoleTheEgg").size(), 1u) << "the handle turns once";
    advanceTo(turned + 0.55);
    EXPECT_NEAR(handle()->localPosition().y, -33, 0.01);
    // Pulled down, the knob still sits in its seat, a slot from where it rested to where it went.
    const eng::Node& seat = *node("HandleSeat/Seat");
    EXPECT_TRUE(inside(boxIn(*handle(), seat), boxIn(seat, seat)));

    advanceTo(turned + 5.317 + 3 - 0.05);
    EXPECT_FALSE(world().findByName("SmashingTheEggPanel(Clone)"));
    EXPECT_TRUE(root);
    advanceTo(turned + 5.317 + 3 + 0.05);
    EXPECT_TRUE(world().findByName("SmashingTheEggPanel(Clone)"));
    EXPECT_FALSE(root) << "the machine goes once egg smashing is open";
}

TEST_F(EggMachineTest, AnIdleChildSeesAHandOnTheTicketThenOnTheHandleEverySixSeconds) {
    auto handsAt = [&](double t) {
        advanceTo(opened + t);
        return hands();
    };
    EXPECT_EQ(handsAt(5.9), 0u) << "no hint in the first 6 s";
    EXPECT_EQ(handsAt(6.2), 1u);
    eng::Node* hand = root->child(root->childCount() - 1);
    EXPECT_NEAR(hand->position().x, ticket()->position().x, 0.01);
    EXPECT_EQ(handsAt(11.9), 0u);
    EXPECT_EQ(handsAt(12.2), 1u);

    advanceTo(opened + 13);
    ASSERT_TRUE(tapNode(ticket()));
    double fed = world().clock().time();
    // 1 s of the timer was used on the ticket; the handle's count goes on from there once the ticket is in.
    advanceTo(fed + 2.0);
    EXPECT_EQ(hands(), 0u) << "no target while the ticket travels";
    advanceTo(fed + 2.05 + 5 - 0.1);
    EXPECT_EQ(hands(), 0u);
    advanceTo(fed + 2.05 + 5 + 0.2);
    ASSERT_EQ(hands(), 1u);
    hand = root->child(root->childCount() - 1);
    EXPECT_NEAR(hand->position().x, handle()->position().x, 0.01);
}

}  // namespace
}  // namespace game::test
