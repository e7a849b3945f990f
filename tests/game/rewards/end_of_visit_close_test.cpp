// The close button in the middle of every act at the end of a visit: it goes home as the shop
// floor's home button does, one tap, or with the grown-ups' second tap asked for, only a second
// tap within 3 s; a single tap then leaves the visit as it was, and it can still be finished up to
// the album with a sticker won.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "game/core/grownup_settings.h"
#include "game/rewards/smash_eggs_panel.h"
#include "game/rewards/smashing_the_egg_panel.h"
#include "game/rewards/stickers_panel.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

class EndOfVisitCloseTest : public EndOfVisitTest {
protected:
    CheckstandPanel* checkout() { return world().findComponent<CheckstandPanel>(); }
    eng::Node* in(const BasePanel& panel, const std::string& path) { return panel.node().find(path); }
    bool tapButtonAt(eng::Node* n) {
        eng::Button* button = n ? n->getComponent<eng::Button>() : nullptr;
        return button && button->interactable && tapNode(n);
    }
    // One tap of a child who plays on, on whichever panel of the chain is open.
    void playOn() {
        if (CheckstandPanel* till = checkout()) {
            if (tapNode(till->getCorrectTransform())) return;
            eng::Node* card = in(*till, "EggCard");
            if (card && card->activeSelf()) {
                tapNode(in(*till, "EggCard/Egg"));
                return;
            }
            if (till->isTicketWaiting()) {
                eng::Node* held = in(*till, "TicketInHand/Ticket");
                tapNode(held ? held : in(*till, "TicketHolder/Ticket"));
                return;
            }
            for (const char* note : {"MoneyBag/Note10c", "MoneyBag/Note10b", "MoneyBag/Note10a"})
                if (tapButtonAt(in(*till, note))) return;
            return;
        }
        if (SmashEggsPanel* machine = world().findComponent<SmashEggsPanel>()) {
            if (machine->isTicketWaiting()) tapNode(in(*machine, "TicketMask/TicketPath/Ticket"));
            else if (machine->isHandleWaiting()) tapNode(in(*machine, "HandleSeat/Handle"));
            return;
        }
        if (SmashingTheEggPanel* eggs = world().findComponent<SmashingTheEggPanel>(); eggs && !eggs->isStruck())
            tapNode(in(*eggs, "bg/blue"));
    }
    StickersPanel* playToTheAlbum() {
        for (int tap = 0; tap < 120; ++tap) {
            if (StickersPanel* album = world().findComponent<StickersPanel>()) return album;
            playOn();
            driver->advance(1);
        }
        return world().findComponent<StickersPanel>();
    }
    int wins() {
        int sum = 0;
        for (int c : storedStickers()) sum += c;
        return sum;
    }
    // The close button of the chain's panel that is open now.
    eng::Node* closeButton() {
        for (BasePanel* panel : world().findComponents<BasePanel>())
            if (eng::Button* x = panel->closeButton.get(); x && x->node().activeInHierarchy()) return &x->node();
        return nullptr;
    }
};

struct Act {
    const char* name;
    std::function<void()> reach;
};

TEST_F(EndOfVisitCloseTest, TheCloseButtonGoesHomeInEveryActAndAFirstOfTwoTapsLeavesTheVisitFinishable) {
    // Each act is reached by the one before it and one more tap.
    auto tapThenWait = [this](const std::string& path, float seconds) {
        tapNode(node(path));
        driver->advance(seconds);
    };
    auto scanned = [this](int items) {
        openCheckout(items);
        while (tapNode(checkout()->getCorrectTransform())) driver->advance(4.5f);
        driver->advance(2.5f);  // the purse opens
    };
    auto paid = [=, this] {
        scanned(1);
        tapThenWait("MoneyBag/Note5c", 1.5f);  // the ticket slides out
    };
    auto held = [=, this] {
        paid();
        tapThenWait("TicketHolder/Ticket", 1.2f);
    };
    auto machine = [this] {
        openInTheChain(GamePanel::RoleEggsPanel);
        driver->advance(0.6f);
    };
    auto ticketIn = [=, this] {
        machine();
        tapThenWait("TicketMask/TicketPath/Ticket", 2.1f);
    };
    auto eggs = [this] {
        openInTheChain(GamePanel::SmashingTheEggPanel);
        driver->advance(0.5f);
    };
    const Act acts[] = {
        {"checkout, an item under the scanner",
         [this] {
             openCheckout(2);
             tapNode(checkout()->getCorrectTransform());
             driver->advance(2.5f);
         }},
        {"checkout, half paid",
         [=, this] {
             scanned(2);
             tapThenWait("MoneyBag/Note5c", 1);
         }},
        {"checkout, the ticket printing", paid},
        {"checkout, the ticket held", held},
        {"checkout, the egg card",
         [=, this] {
             held();
             tapThenWait("TicketInHand/Ticket", 1);
         }},
        {"egg machine, the ticket waiting", machine},
        {"egg machine, the handle waiting", ticketIn},
        {"egg machine, the drum spinning",
         [=, this] {
             ticketIn();
             tapThenWait("HandleSeat/Handle", 2);
         }},
        {"egg smashing, choosing", eggs},
        {"egg smashing, the hammer on its way",
         [=, this] {
             eggs();
             tapThenWait("bg/blue", 0.5f);
         }},
    };
    for (bool secondTap : {false, true}) {
        for (const Act& act : acts) {
            SCOPED_TRACE(std::string(act.name) + (secondTap ? ", second tap asked for" : ", one tap"));
            restart();
            grownups::SetHomeNeedsSecondTap(secondTap);
            int before = wins();
            ASSERT_NO_FATAL_FAILURE(act.reach());
            int asked = -1;
            world().setSceneBuilder([&asked](eng::World&, int index) {
                asked = index;
                return true;
            });
            ASSERT_TRUE(tapNode(closeButton()));
            driver->step();
            if (!secondTap) {
                EXPECT_EQ(asked, 1) << "home, as the shop floor's home button";
                continue;
            }
            EXPECT_EQ(asked, -1) << "the first tap only asks again";
            driver->advance(3.5f);  // the second tap is not given in time
            EXPECT_EQ(asked, -1);
            StickersPanel* album = playToTheAlbum();
            ASSERT_NE(album, nullptr) << "the visit goes on to the album";
            EXPECT_EQ(wins(), before + 1) << "one sticker won";
            EXPECT_EQ(asked, -1);
            // The album's close button ends the visit in the same way: two taps within 3 s.
            driver->advance(5);
            ASSERT_TRUE(tapNode(closeButton()));
            driver->advance(1);
            EXPECT_EQ(asked, -1);
            ASSERT_TRUE(tapNode(closeButton()));
            driver->step();
            EXPECT_EQ(asked, 1);
        }
    }
}

// Egg smashing's close button used to close the panel alone, leaving a shop floor with every item
// bought and no checkout to come: it now ends the visit like home, so nothing is left behind.
TEST_F(EndOfVisitCloseTest, EggSmashingsCloseButtonNeverLeavesTheShopFloorWithNoWayOn) {
    ASSERT_NO_FATAL_FAILURE(openInTheChain(GamePanel::SmashingTheEggPanel));
    int asked = -1;
    world().setSceneBuilder([&asked](eng::World&, int index) {
        asked = index;
        return true;
    });
    ASSERT_TRUE(tapNode(closeButton()));
    driver->step();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace game::test
