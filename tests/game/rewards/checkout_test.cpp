// The checkout: money for every purse it can meet, the price growing by 5 a scanned item and
// counting down as the notes are paid, the purse's timing, change, the ticket's two taps and its
// hint, the guide's aim and the tablet's stop.
#include <gtest/gtest.h>

#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/checkout_till.h"
#include "tests/game/panels/layout_boxes.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

// Every price the checkout can meet (1 to 9 items) and every order of handing over the six notes:
// the price is covered, the change is 0 or 5 and less than the last note, and nothing more is taken.
TEST(CheckoutTill, EveryPurseCoversEveryPriceWithChangeOfAtMostFive) {
    for (int items = 1; items <= kDepartmentCount; ++items) {
        std::vector<int> notes{5, 5, 5, 10, 10, 10};
        do {
            CheckoutTill till;
            for (int i = 0; i < items; ++i) till.Scan();
            int last = 0;
            for (int note : notes) {
                if (till.isEnough()) {
                    EXPECT_FALSE(till.Give(note));
                    continue;
                }
                last = note;
                till.Give(note);
            }
            ASSERT_TRUE(till.isEnough()) << items << " items";
            EXPECT_EQ(till.cost(), 5 * items);
            EXPECT_TRUE(till.Change() == 0 || till.Change() == 5) << items << " items, change " << till.Change();
            EXPECT_LT(till.Change(), last);
        } while (std::next_permutation(notes.begin(), notes.end()));
    }
}

class CheckoutTest : public EndOfVisitTest {
protected:
    CheckstandPanel* checkout() { return panel<CheckstandPanel>(); }
    std::string price() { return node("Till/CostText")->getComponent<eng::Text>()->text; }
    // Taps whichever good is on top where the guide points; false when none is left.
    bool tapAGood() { return tapNode(checkout()->getCorrectTransform()); }
    void scanAll() {
        while (tapAGood()) driver->advance(4.5f);
    }
    float purseAlpha() { return node("MoneyBag")->getComponent<eng::FadeGroup>()->alpha; }
    // Taps the notes `between` seconds apart; returns when each was tapped.
    std::vector<double> payWith(const std::vector<std::string>& notes, float between) {
        std::vector<double> tapped;
        for (const std::string& note : notes) {
            tapped.push_back(world().clock().time());
            EXPECT_TRUE(tapNode(node("MoneyBag/" + note))) << note;
            driver->advance(between);
        }
        return tapped;
    }
    std::vector<std::string> changeLines() {
        std::vector<std::string> lines;
        for (const std::string& line : driver->logLines())
            if (line.find("找钱") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

TEST_F(CheckoutTest, FiveItemsScanOneAtATimeAtFiveEachThenThePurseOpens) {
    ASSERT_NO_FATAL_FAILURE(openCheckout(5));
    EXPECT_EQ(checkout()->needPayingCount(), 5);
    for (int scanned = 1; scanned <= 5; ++scanned) {
        ASSERT_TRUE(tapAGood());
        driver->step(2);
        EXPECT_FALSE(ToolBool::isCakeCanClick) << "one item at a time";
        EXPECT_TRUE(tapAGood() || scanned == 5);  // a tap on another good now does nothing
        driver->advance(4.5f);  // the scan takes 4.45 s
        EXPECT_EQ(price(), std::to_string(5 * scanned));
        EXPECT_TRUE(ToolBool::isCakeCanClick);
    }
    EXPECT_EQ(checkout()->getCorrectTransform(), nullptr) << "no good left to point at";
    // The last item reached the bag at the last ItemInBag + 0.3 s: the purse fades in 1.3 s after that.
    double inBag = heardAt("ItemInBag").back() + 0.3;
    driver->advance(static_cast<float>(inBag + 1.25 - world().clock().time()));
    EXPECT_EQ(purseAlpha(), 0);
    driver->advance(0.1f);
    EXPECT_GT(purseAlpha(), 0);
    driver->advance(static_cast<float>(inBag + 2.35 - world().clock().time()));
    EXPECT_NEAR(node("MoneyBag/Note10c")->localPosition().x, 160, 0.01);
    EXPECT_NEAR(node("MoneyBag/Note5a")->localPosition().y, 64, 0.01);
}

// The goods and the notes go where a child would drag them: a good dropped on the scanner is scanned
// as a tapped one is, a note dropped on the till is paid; dropped anywhere else, either springs back
// to where it lay and nothing is scanned or paid.
// A scanned good drops into the bag and stays inside it, on every screen and whichever good it is:
// from the moment it is over the bag until it is gone, it never shows below the bag's bottom.
TEST_F(CheckoutTest, AScannedGoodNeverPokesOutOfTheBagsBottom) {
    for (const Screen& s : {Screen{1920, 1080}, Screen{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(s.width));
        restart(s.width, s.height);
        ASSERT_NO_FATAL_FAILURE(openCheckout(kDepartmentCount));
        eng::Node* inBag = node("Bag/itemInDaiZi");
        const eng::Node& bag = *node("Bag/BagFront");
        const Box bagBox = boxIn(bag, bag);
        int seen = 0;
        while (eng::Node* good = checkout()->getCorrectTransform()) {
            ASSERT_TRUE(tapNode(good));
            for (float t = 0; t < 4.5f; t += driver->frameStep()) {
                driver->step();
                for (size_t i = 0; i < inBag->childCount(); ++i) {
                    const eng::Node& dropped = *inBag->child(i);
                    if (!dropped.getComponent<eng::RectSize>()) continue;
                    EXPECT_GE(boxIn(dropped, bag).bottom, bagBox.bottom) << dropped.name();
                    ++seen;
                }
            }
        }
        EXPECT_GT(seen, kDepartmentCount) << "every good was watched in the bag";
    }
}

// The confetti after the last good bursts and falls inside the card, never past its edges: every
// piece, over the whole burst, on a phone and a tablet.
TEST_F(CheckoutTest, TheCelebrationsConfettiStaysInsideTheCard) {
    for (const Screen& s : {Screen{1920, 1080}, Screen{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(s.width));
        restart(s.width, s.height);
        ASSERT_NO_FATAL_FAILURE(openCheckout(1));
        eng::ParticleEffect* confetti = node("Celebration")->getComponent<eng::ParticleEffect>();
        ASSERT_NE(confetti, nullptr);
        const eng::Node& card = *node("Card");
        const Box inner = boxIn(card, card);
        const eng::Affine toCard = card.worldMatrix().inverse() * confetti->node().worldMatrix();
        confetti->play();
        size_t seen = 0;
        for (float t = 0; t < 1.8f; t += driver->frameStep()) {
            driver->step();
            for (const eng::Particle& p : confetti->particles()) {
                const eng::Vec2 at = toCard.apply(p.position);
                const float half = std::max(p.startSize, p.endSize) / 2;
                EXPECT_TRUE(at.x - half >= inner.left && at.x + half <= inner.right && at.y - half >= inner.bottom &&
                            at.y + half <= inner.top)
                    << at.x << "," << at.y << " at " << t << " s";
                ++seen;
            }
            if (::testing::Test::HasFailure()) break;
        }
        EXPECT_GT(seen, 100u);
    }
}

// The cart at the counter stands inside the card, clear of its frame (the 40-unit accent band and the
// 12-unit white border), with every bought picture in it: the fish's bag too, on a phone and a tablet.
TEST_F(CheckoutTest, TheCartAndEveryGoodInItStayInsideTheCardsFrame) {
    for (const Screen& s : {Screen{1920, 1080}, Screen{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(s.width));
        restart(s.width, s.height);
        ASSERT_NO_FATAL_FAILURE(openCheckout(kDepartmentCount));
        const eng::Node& card = *node("Card");
        Box inner = boxIn(card, card);
        const float frame = 40 + 12;
        inner = {inner.left + frame, inner.bottom + frame, inner.right - frame, inner.top - frame};
        ASSERT_EQ(node("CarPlace")->childCount(), 1u);
        eng::Node& cart = *node("CarPlace")->child(0);
        std::vector<const eng::Node*> drawn{&cart, cart.find("wai")};
        eng::Node* goods = cart.find("ItemResult(Clone)");
        ASSERT_NE(goods, nullptr);
        for (size_t i = 0; i < goods->childCount(); ++i) drawn.push_back(goods->child(i));
        int checked = 0;
        for (const eng::Node* part : drawn) {
            ASSERT_NE(part, nullptr);
            const eng::FadeGroup* fade = part->getComponent<eng::FadeGroup>();
            if (fade && fade->alpha == 0) continue;
            const Box box = boxIn(*part, card);
            EXPECT_TRUE(inside(box, inner)) << part->name() << " spans " << box.left << ".." << box.right << " x "
                                            << box.bottom << ".." << box.top;
            ++checked;
        }
        EXPECT_EQ(checked, 2 + kDepartmentCount) << "the cart, its front and every good";
    }
}

TEST_F(CheckoutTest, AGoodDraggedOntoTheScannerIsScannedAndANoteDraggedOntoTheTillIsPaid) {
    ASSERT_NO_FATAL_FAILURE(openCheckout(2));
    const eng::ScreenPoint scanner = driver->screenPositionOf(*node("Scanner"));
    const eng::ScreenPoint till = driver->screenPositionOf(*node("Till"));
    const eng::ScreenPoint away = driver->screenPositionOf(*node("Card")) + eng::ScreenPoint{-500, 300};
    auto dragTo = [&](eng::Node* n, eng::ScreenPoint to) {
        eng::ScreenPoint from = driver->screenPositionOf(*n);
        driver->dragAt(from, to - from, 0.3f);
    };

    eng::Node* good = checkout()->getCorrectTransform();
    ASSERT_NE(good, nullptr);
    const eng::Vec3 lay = good->localPosition();
    dragTo(good, away);
    driver->advance(0.3f);
    EXPECT_LT((good->localPosition() - lay).length(), 1e-3f) << "sprung back into the cart";
    EXPECT_TRUE(ToolBool::isCakeCanClick) << "nothing is being scanned";
    driver->advance(4.5f);
    EXPECT_EQ(price(), "0");

    for (int scanned = 1; scanned <= 2; ++scanned) {
        good = checkout()->getCorrectTransform();
        ASSERT_NE(good, nullptr);
        dragTo(good, scanner);
        EXPECT_FALSE(ToolBool::isCakeCanClick) << "being scanned";
        driver->advance(4.5f);
        EXPECT_EQ(price(), std::to_string(5 * scanned));
    }
    driver->advance(2.5f);  // the purse is open, the notes spread

    eng::Node* note = node("MoneyBag/Note10c");
    const eng::Vec3 spread = note->localPosition();
    dragTo(note, away);
    driver->advance(0.3f);
    EXPECT_LT((note->localPosition() - spread).length(), 1e-3f) << "sprung back beside the purse";
    EXPECT_EQ(checkout()->till().given(), 0);
    dragTo(node("MoneyBag/Note5c"), till);
    EXPECT_EQ(checkout()->till().given(), 5);
    dragTo(note, till);
    EXPECT_EQ(checkout()->till().given(), 15);
    driver->advance(2);
    EXPECT_TRUE(checkout()->till().isEnough());
    EXPECT_EQ(changeLines(), std::vector<std::string>{"找钱：5"});
}

TEST_F(CheckoutTest, EachItemBeepsAtTheScannerUnderAFlashingLightDropsIntoTheBagAndTheLastOneIsCheered) {
    // Seconds after the tap: at the scanner (0.8 + 0.5 + 1.4), the light's three flashes, into the bag.
    // The next item may be tapped, and after the last the cheer, as the item has dropped into the bag.
    constexpr double kBeep = 2.7, kFlashesFrom = 2.9, kFlashesTo = 3.2, kInBag = 4.15, kOpenAgain = 4.45;
    ASSERT_NO_FATAL_FAILURE(openCheckout(2));
    const double frame = driver->frameStep();
    std::vector<double> tapped;
    for (int item = 0; item < 2; ++item) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(ToolBool::isCakeCanClick);
        ASSERT_TRUE(tapAGood());
        tapped.push_back(world().clock().time());
        // The scanner light, frame by frame: the times it comes full on after being off.
        const eng::Image* light = node("ScanLight")->getComponent<eng::Image>();
        std::vector<double> litAt;
        bool off = light->color.a < 0.01f;  // the last flash leaves it on
        while (world().clock().time() < tapped.back() + kOpenAgain + 0.05) {
            driver->step();
            const float alpha = light->color.a;
            if (off && alpha > 0.99f) {
                litAt.push_back(world().clock().time() - tapped.back());
                off = false;
            } else if (!off && alpha < 0.01f) {
                off = true;
            }
        }
        ASSERT_EQ(litAt.size(), 3u) << "three flashes";
        EXPECT_GT(litAt.front(), kFlashesFrom);
        EXPECT_LT(litAt.back(), kFlashesTo + 2 * frame);
    }
    ASSERT_EQ(heardAt("ScanCode").size(), 2u);
    ASSERT_EQ(heardAt("ItemInBag").size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(heardAt("ScanCode")[i] - tapped[i], kBeep, 2 * frame) << "item " << i;
        EXPECT_NEAR(heardAt("ItemInBag")[i] - tapped[i], kInBag, 2 * frame) << "item " << i;
    }
    driver->advance(0.5f);
    ASSERT_EQ(heardAt("ParticalSoundEffect").size(), 1u) << "the last item only";
    EXPECT_NEAR(heardAt("ParticalSoundEffect")[0] - tapped[1], kOpenAgain, 2 * frame);
}

TEST_F(CheckoutTest, ChangeComesBackOnceAfterTheNoteThatCoversThePrice) {
    struct Case {
        std::vector<std::string> notes;
        float between;
        int change;
        size_t covering;  // the note whose tap covers the price
    };
    const Case cases[] = {
        {{"Note10c", "Note10b", "Note5c"}, 0.9f, 0, 2},   // 25 with 10 + 10 + 5
        {{"Note10c", "Note10b", "Note10a"}, 0.9f, 5, 2},  // 25 with 10 + 10 + 10
        {{"Note10c", "Note5c", "Note10b"}, 0.3f, 0, 2},   // three taps within 0.8 s
        {{"Note5c", "Note5b", "Note5a", "Note10c", "Note10b"}, 0.3f, 0, 3},  // the last tap comes too late
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notes.size()) + " notes, " + std::to_string(c.between) + " s apart");
        restart();
        ASSERT_NO_FATAL_FAILURE(openCheckout(5));
        scanAll();
        driver->advance(2.5f);
        std::vector<double> tapped = payWith(c.notes, c.between);
        driver->advance(2);
        EXPECT_EQ(changeLines(), std::vector<std::string>{"找钱：" + std::to_string(c.change)});
        ASSERT_EQ(heardAt("AppearTheTicket").size(), 1u);
        // the covering note lands 0.8 s after its tap; change takes 0.2 s to show and 0.8 s to come back
        double landed = -1;
        for (const auto& e : driver->events().ofType("log"))
            if (e["text"].get<std::string>().find("找钱：") != std::string::npos) landed = e["t"].get<double>();
        double printed = heardAt("AppearTheTicket")[0];
        EXPECT_NEAR(landed - tapped[c.covering], 0.8, 0.05);
        EXPECT_NEAR(printed - landed, c.change == 0 ? 0 : 0.2 + 0.8, 0.05);
        EXPECT_EQ(node("MoneyBag/Zhao5")->getComponent<eng::Image>()->alpha(), c.change == 5 ? 1.0f : 0.0f);
        EXPECT_EQ(heardAt("TakeMoney").size(), c.change == 5 ? 1u : 0u);
        EXPECT_TRUE(checkout()->till().isEnough());
    }
}

// The display shows the price once scanned, then counts down what is still due as each note
// reaches the till, 0.8 s after its tap; a note paying over the price leaves it at 0.
TEST_F(CheckoutTest, TheDisplayCountsDownAsEachNoteReachesTheTill) {
    struct Step {
        const char* note;
        const char* due;
    };
    struct Case {
        std::vector<Step> steps;
        int change;
    };
    const Case cases[] = {
        {{{"Note5c", "20"}, {"Note10c", "10"}, {"Note10b", "0"}}, 0},
        {{{"Note10c", "15"}, {"Note10b", "5"}, {"Note10a", "0"}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("change " + std::to_string(c.change));
        restart();
        ASSERT_NO_FATAL_FAILURE(openCheckout(5));
        scanAll();
        driver->advance(2.5f);
        ASSERT_EQ(price(), "25");
        for (Step step : c.steps) {
            SCOPED_TRACE(step.note);
            std::string before = price();
            ASSERT_TRUE(tapNode(node(std::string("MoneyBag/") + step.note)));
            driver->advance(0.7f);
            EXPECT_EQ(price(), before) << "on its way to the till";
            driver->advance(0.2f);
            EXPECT_EQ(price(), step.due);
        }
        driver->advance(3);
        EXPECT_EQ(price(), "0");
        EXPECT_EQ(changeLines(), std::vector<std::string>{"找钱：" + std::to_string(c.change)});
    }
}

TEST_F(CheckoutTest, TheTicketTakesTwoTapsAndIsHintedEverySixSecondsUntilThen) {
    ASSERT_NO_FATAL_FAILURE(openCheckout(1));
    scanAll();
    driver->advance(2.5f);
    ASSERT_NO_FATAL_FAILURE(payWith({"Note5c"}, 1));
    ASSERT_EQ(heardAt("AppearTheTicket").size(), 1u);
    double printed = heardAt("AppearTheTicket")[0];
    auto handsAt = [&](double t) {
        driver->advance(static_cast<float>(printed + t - world().clock().time()));
        return hands();
    };
    EXPECT_EQ(handsAt(5.9), 0u);
    EXPECT_EQ(handsAt(6.2), 1u) << "the first hint";
    EXPECT_EQ(handsAt(11.9), 0u);
    EXPECT_EQ(handsAt(12.2), 1u) << "and again 6 s later";
    driver->advance(1);

    eng::Node* paper = node("TicketHolder/Ticket");
    ASSERT_TRUE(tapNode(paper));
    ASSERT_TRUE(tapNode(paper));  // on its way to the hand: ignored
    EXPECT_EQ(heardAt("Paper").size(), 1u);
    driver->advance(1.1f);
    EXPECT_EQ(paper->parent()->name(), "TicketInHand");
    EXPECT_TRUE(driver->logged("准备实例化结算面板！！！"));
    ASSERT_TRUE(tapNode(paper));
    EXPECT_EQ(heardAt("KardShow").size(), 1u);
    driver->advance(2.1f);
    EXPECT_NEAR(node("EggCard")->localScale().x, 1, 1e-3);
    EXPECT_EQ(hands(), 0u);
    driver->advance(7);
    EXPECT_EQ(hands(), 0u) << "no ticket hint once the card shows";

    ASSERT_TRUE(tapNode(node("EggCard/Egg")));
    driver->step();
    EXPECT_FALSE(root) << "the checkout goes";
    EXPECT_TRUE(world().findByName("RoleEggsPanel(Clone)"));
}

// A child who took the ticket at once and then waits with it in the hand sees the hand press on
// the held ticket within 6 s, on both screens.
TEST_F(CheckoutTest, TheHandPressesOnTheHeldTicketWhenTheChildWaits) {
    for (eng::Vec2 screen : {eng::Vec2{1920, 1080}, eng::Vec2{2048, 1536}}) {
        SCOPED_TRACE(screen.x);
        restart(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ASSERT_NO_FATAL_FAILURE(openCheckout(1));
        scanAll();
        driver->advance(2.5f);
        ASSERT_NO_FATAL_FAILURE(payWith({"Note5c"}, 1.5f));
        ASSERT_TRUE(tapNode(node("TicketHolder/Ticket")));
        driver->advance(1.1f);
        eng::Node* held = node("TicketInHand/Ticket");
        ASSERT_NE(held, nullptr);
        double inHand = world().clock().time();
        while (hands() == 0 && world().clock().time() < inHand + 6.1) driver->step();
        ASSERT_EQ(hands(), 1u) << "a hand within 6 s of waiting";
        eng::Node* hand = root->child(root->childCount() - 1);
        EXPECT_NEAR(hand->position().x, held->position().x, 0.01);
        EXPECT_NEAR(hand->position().y, held->position().y, 0.01);
    }
}

TEST_F(CheckoutTest, OnATabletTheItemStopsLowerOverTheBelt) {
    restart(2048, 1536);
    ASSERT_NO_FATAL_FAILURE(openCheckout(1));
    ASSERT_EQ(root->name(), "CheckstandPanel_Ipad(Clone)");
    eng::Node* item = checkout()->getCorrectTransform();
    ASSERT_TRUE(tapNode(item));
    driver->advance(1.25f);  // 0.8 s to the belt, 0.3 s over it
    EXPECT_NEAR(item->localPosition().x, -152, 0.5);
    EXPECT_NEAR(item->localPosition().y, 394, 0.5);
}

TEST_F(CheckoutTest, TheCloseButtonEndsTheVisit) {
    ASSERT_NO_FATAL_FAILURE(openCheckout(1));
    int asked = -1;
    world().setSceneBuilder([&asked](eng::World&, int index) {
        asked = index;
        return true;
    });
    ASSERT_TRUE(tapNode(node("CloseButton")));
    driver->step();
    EXPECT_EQ(asked, 1) << "the title";
}

}  // namespace
}  // namespace game::test
