// The end of a visit as drawn: each act of the checkout on a phone and on a tablet, the egg machine,
// the three eggs, a broken egg with its medal and each page of the album. The frames are kept as
// PNGs under the test temporary folder ("visit-end/").
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "game/rewards/smashing_the_egg_panel.h"
#include "game/rewards/stickers_panel.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

using eng::test::Rgb;

class EndOfVisitCaptureTest : public EndOfVisitTest {
protected:
    eng::Node* good(const std::string& name) { return node("CarPlace/CartCopy/ItemResult(Clone)/" + name); }
    CheckstandPanel* checkout() { return panel<CheckstandPanel>(); }
};

TEST_F(EndOfVisitCaptureTest, EachActOfTheCheckout) {
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case& c : {Case{"phone", 1920, 1080}, Case{"tablet", 2048, 1536}}) {
        SCOPED_TRACE(c.name);
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openCheckout(5));
        driver->advance(0.5f);
        capture(std::string(c.name) + "-1-cart-at-the-counter");
        ASSERT_TRUE(tapNode(good("Drink")));
        driver->advance(2.8f);  // under the scanner, the light flashing
        capture(std::string(c.name) + "-1-scanning");
        driver->advance(1.7f);
        for (int left = 4; left > 0; --left) {
            ASSERT_TRUE(tapNode(checkout()->getCorrectTransform()));  // whichever good is on top there
            driver->advance(4.5f);
        }
        driver->advance(2.4f);  // the celebration, the bag goes, the purse opens
        capture(std::string(c.name) + "-2-paying");
        for (const char* note : {"Note10c", "Note10b", "Note10a"}) {  // the top one of the stack first
            ASSERT_TRUE(tapNode(node("MoneyBag/" + std::string(note))));
            driver->advance(0.2f);
        }
        driver->advance(0.9f);
        capture(std::string(c.name) + "-2-change");
        driver->advance(3.6f);
        capture(std::string(c.name) + "-3-ticket");
        ASSERT_TRUE(tapNode(node("TicketHolder/Ticket")));
        driver->advance(1.2f);
        capture(std::string(c.name) + "-3-ticket-taken");
        ASSERT_TRUE(tapNode(node("TicketInHand/Ticket")));
        driver->advance(2.2f);
        capture(std::string(c.name) + "-4-egg-card");
        EXPECT_TRUE(node("EggCard")->activeSelf());
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(EndOfVisitCaptureTest, TheEggMachineTheEggsAndTheAlbum) {
    ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::RoleEggsPanel));
    driver->advance(0.6f);
    capture("5-egg-machine");
    ASSERT_TRUE(tapNode(node("TicketMask/TicketPath/Ticket")));
    driver->advance(1.0f);
    capture("5-ticket-at-the-slot");
    driver->advance(1.1f);
    ASSERT_TRUE(tapNode(node("HandleSeat/Handle")));
    driver->advance(2.5f);
    capture("5-spinning");
    driver->advance(2.9f + 2.0f);
    capture("5-egg-out");
    driver->advance(1.2f);
    root = world().findByName("SmashingTheEggPanel(Clone)");
    ASSERT_TRUE(root);
    driver->advance(0.2f);
    capture("6-three-eggs");
    ASSERT_TRUE(tapNode(node("bg/blue")));
    driver->advance(1.2f);
    capture("6-hammer-strikes");
    driver->advance(1.3f);
    capture("6-broken-egg-with-medal");
    driver->advance(2.2f);
    root = world().findByName("StickersPanel(Clone)");
    ASSERT_TRUE(root);
    driver->advance(0.5f);
    capture("7-album-page-0-won");
    for (int page = 1; page < StickersPanel::kPageCount; ++page) {
        ASSERT_TRUE(tapNode(node("rightButton")));
        driver->advance(0.9f);
        capture("7-album-page-" + std::to_string(page));
    }
}

}  // namespace
}  // namespace game::test
