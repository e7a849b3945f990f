// The fish tank: its template on every screen, casting and the one collecting frame, breaking and
// holding, the big-net offer after every third break, the big net, the purchase and the bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/department_facts.h"
#include "game/core/item_catalog.h"
#include "game/departments/fish/little_pao_pao_controler.h"
#include "tests/game/departments/fish/fish_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

// Runs the fish tank with real presses at creatures held still, and checks the net, the offer and
// the purchase against the simulated clock. A typical test opens the tank for a wanted creature,
// stops the others in a corner, places one at the water's origin and casts at it. The cast closes
// for about 0.4 s, then the catch is judged and the net breaks, holds or stays empty. A caught
// creature is moved, so tests put it back before the next cast. Casting is locked and reopened
// through ToolBool::isFishCanClick, which many checks read together with the recorded sounds.
constexpr eng::Vec3 kNetRestPlace{1104, -58, 0};  // where a broken net goes back to

// Looks at direct children only and adds each name comparison as 0 or 1, so children with another
// name do not count.
size_t BubblesIn(const eng::Node& node) {
    size_t count = 0;
    for (size_t i = 0; i < node.childCount(); ++i) count += node.child(i)->name() == "PaoPao(Clone)";
    return count;
}

TEST_F(FishPanelTest, OneTemplateServesEveryScreenWithTaggedCreaturesTheNetAtRestAndTheOfferHidden) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openWanting(FishType::Zhangyu));
        EXPECT_EQ(root->name(), "FishPanel(Clone)");
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(ToolBool::isFishCanClick);
        EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), "Sprites/Fishes/Zhangyu");
        EXPECT_EQ(net()->node().localPosition(), kNetRestPlace);
        EXPECT_FALSE(net()->isBroken());
        EXPECT_FALSE(offer()->node().activeSelf());
        EXPECT_FALSE(offer()->ADclosebutton->node().activeSelf());
        // Counted by the enum's value, so the five kinds must have the values 0 to 4. Ten
        // creatures then give two of each kind.
        int kinds[5] = {};
        for (const char* name : kAllCreatures) {
            eng::Node* n = creature(name);
            ASSERT_NE(n, nullptr) << name;
            EXPECT_EQ(n->tag(), "Fish") << name;
            ASSERT_NE(n->getComponent<eng::BoxCollider>(), nullptr) << name;
            EXPECT_TRUE(n->getComponent<eng::BoxCollider>()->isTrigger) << name;
            ASSERT_NE(n->find("Take"), nullptr) << name;
            EXPECT_FALSE(n->find("Take")->activeSelf()) << name;
            ++kinds[static_cast<int>(fish(name)->fishType)];
            // Every creature is inside the screen, where a press can reach it.
            eng::ScreenPoint at = driver->screenPositionOf(*n);
            EXPECT_TRUE(at.x > 0 && at.x < c.width && at.y > 0 && at.y < c.height) << name;
        }
        for (int k : kinds) EXPECT_EQ(k, 2);
        eng::ScreenPoint rest = driver->screenPositionOf(net()->node());
        EXPECT_TRUE(rest.x > 0 && rest.y > 0) << "the net at rest is on screen";
        // The net at rest, hoop, pole and grip, lies within the card, clear of its 12-unit border.
        const eng::Node& card = *root->find("Card");
        Box inner = boxIn(card, card);
        // Shrinks the card by 18 units on each side: the 12 of the border and 6 more of clearance.
        inner = {inner.left + 18, inner.bottom + 18, inner.right - 18, inner.top - 18};
        for (const char* part : {"NetHolder/Net", "NetHolder/Net/Pole", "NetHolder/Net/Grip"})
            EXPECT_TRUE(inside(boxIn(*root->find(part), card), inner)) << part;
    }
}

TEST_F(FishPanelTest, TheFirstThreeCatchesAlwaysBreakThenThirtyOneInAHundredHold) {
    // Through real casts: three breaks on a creature held under the net, whatever the seed.
    for (uint32_t seed : {1u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        restart();
        // Seeded before the tank opens, so the random draws made while opening and casting come
        // from this seed.
        world().random().seed(seed);
        ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
        holdStill({"BlueFish0"});
        creature("BlueFish0")->setLocalPosition({0, 0, 0});
        for (int cast = 1; cast <= 3; ++cast) ASSERT_NO_FATAL_FAILURE(breakOn("BlueFish0"));
        EXPECT_EQ(panel()->catchAddJV, 3);
        EXPECT_EQ(heardAt("FishWasCatching").size(), 3u);
        EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
    }
    // The rule over many seeded casts: never on casts 1 to 3, 31 in 100 from the fourth on.
    restart();
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    world().random().seed(2024);
    // Sets the catch counter by hand and asks the rule directly, without waiting for a net to
    // fall. Count 0, before the first catch, must not hold either.
    for (int jv = 0; jv <= 3; ++jv) {
        panel()->catchAddJV = jv;
        for (int i = 0; i < 1000; ++i) ASSERT_FALSE(panel()->NetHolds()) << "cast " << jv;
    }
    panel()->catchAddJV = 4;
    int held = 0;
    const int casts = 20000;
    for (int i = 0; i < casts; ++i) held += panel()->NetHolds();
    // The spread to expect from 20000 draws is about 0.0033, the root of 0.31 x 0.69 / 20000. The
    // tolerance is over three times that and accepts 5960 to 6440 held catches.
    EXPECT_NEAR(static_cast<double>(held) / casts, 0.31, 0.012);
}

TEST_F(FishPanelTest, OnlyWhatIsInsideWhenTheNetClosesIsCaughtAndAnEmptyNetStaysWhereItFell) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    holdStill({"BlueFish0", "LittleFish0"});
    eng::Node* leaving = creature("BlueFish0");
    eng::Node* arriving = creature("LittleFish0");
    leaving->setLocalPosition({0, 0, 0});
    arriving->setLocalPosition({-400, 300, 0});
    // The press lands while this creature is under the net, but it is moved away before the net
    // closes. Catching by the place of the press would pick the wrong creature here.
    castAt(*leaving);
    EXPECT_EQ(heardAt("CatchFish").size(), 1u);
    EXPECT_FALSE(ToolBool::isFishCanClick);
    driver->advance(0.2f);  // still closing: the creature under it swims off, another swims in
    leaving->setLocalPosition({-400, 300, 0});
    arriving->setLocalPosition({0, 0, 0});
    // Now 0.4 s after the cast: the net has closed and taken what lay inside at that moment.
    driver->advance(0.2f);
    ASSERT_EQ(heardAt("FishWasCatching").size(), 1u);
    EXPECT_TRUE(arriving->find("Take")->activeSelf());
    EXPECT_FALSE(leaving->find("Take")->activeSelf());

    // Nothing under the net: casting opens again at once and the net stays where it fell.
    driver->advance(2.1f);
    // The first catch has to run out before the empty cast can start, as a press is ignored while
    // casting is locked.
    ASSERT_TRUE(ToolBool::isFishCanClick);
    castAtNothing();
    eng::Vec3 fell = net()->node().localPosition();
    EXPECT_NE(fell, kNetRestPlace);
    // Brackets the closing time: casting is still locked at 0.33 s and open again by 0.40 s.
    driver->advance(0.33f);
    EXPECT_FALSE(ToolBool::isFishCanClick);
    driver->advance(0.07f);
    EXPECT_TRUE(ToolBool::isFishCanClick);
    EXPECT_EQ(heardAt("FishWasCatching").size(), 1u);
    EXPECT_EQ(net()->node().localPosition(), fell);
    EXPECT_FALSE(net()->isBroken());
}

TEST_F(FishPanelTest, APressWhileTheNetIsOutIsIgnoredAndTheBrokenNetComesBackAfterTwoSeconds) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    holdStill({"PangXie0"});
    creature("PangXie0")->setLocalPosition({0, 0, 0});
    castAt(*creature("PangXie0"));
    eng::Vec3 dropped = net()->node().localPosition();
    // The waits add up, so the presses come at roughly 0.1, 0.45 and 1.45 s after the cast, one in
    // each stage of the net's way.
    for (float wait : {0.1f, 0.35f, 1.0f}) {  // closing, torn, going back
        driver->advance(wait);
        castAtNothing();
        // Goes up from the close button to its parent and down to the wanted picture, so a press
        // away from the water is tried as well.
        castAt(*root->find("CloseButton/..")->find("WantedFrame"));
    }
    EXPECT_EQ(heardAt("CatchFish").size(), 1u);
    // Both counters stand at one, so the ignored presses were not counted as catches either.
    EXPECT_EQ(panel()->CatchCount(), 1);
    EXPECT_EQ(panel()->catchAddJV, 1);
    EXPECT_NE(net()->node().localPosition(), dropped) << "on its way back";
    driver->advance(2.0f);
    EXPECT_EQ(net()->node().localPosition(), kNetRestPlace);
    EXPECT_FALSE(net()->isBroken());
    EXPECT_TRUE(ToolBool::isFishCanClick);
    castAtNothing();  // positive control: now it casts
    EXPECT_EQ(heardAt("CatchFish").size(), 2u);
}

TEST_F(FishPanelTest, EveryThirdBrokenNetBringsTheOfferWhoseCloseButtonComesThreeSecondsLaterTheFirstTime) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    holdStill({"Zhangyu0"});
    creature("Zhangyu0")->setLocalPosition({0, 0, 0});
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(breakOn("Zhangyu0"));
        ASSERT_NO_FATAL_FAILURE(breakOn("Zhangyu0"));
        EXPECT_FALSE(offer()->node().activeSelf()) << "two breaks bring nothing";
        // The third break is cast without breakOn, whose wait of two seconds would run past the
        // moment when the offer appears.
        castAndJudge(*creature("Zhangyu0"));
        ASSERT_TRUE(net()->isBroken());
        double broke = world().clock().time();
        // Brackets the offer's delay of 1.5 s: not there at 1.4 s after the break, there at 1.55
        // s.
        driver->advance(1.4f);
        EXPECT_FALSE(offer()->node().activeSelf());
        driver->advance(0.15f);
        ASSERT_TRUE(offer()->node().activeSelf());
        EXPECT_NEAR(heardAt("GetKard").back() - broke, 1.5, 0.05);
        // The count of broken nets starts again when the offer comes, which is why the second
        // round needs three more breaks.
        EXPECT_EQ(panel()->defeatCount, 0);
        // First showing: the close button 3 s later; later showings: at once.
        EXPECT_EQ(offer()->ADclosebutton->node().activeSelf(), round > 1);
        // Brings the time to 2.15 s after the break, past the two seconds in which a broken net
        // keeps casting locked. From here only the open offer can stop a press.
        driver->advance(0.6f);  // casting is open again behind the offer, yet a press does not cast
        ASSERT_TRUE(ToolBool::isFishCanClick);
        size_t casts = heardAt("CatchFish").size();
        const std::string close = offer()->ADclosebutton->node().path();
        if (round == 1) {
            // The tap has to fail, since the button is not active yet on the first showing.
            EXPECT_FALSE(driver->tap(close));
            castAtNothing();
            EXPECT_EQ(heardAt("CatchFish").size(), casts);
            // About 4.65 s after the break, so a little over three seconds after the offer
            // appeared.
            driver->advance(2.5f);
            ASSERT_TRUE(offer()->ADclosebutton->node().activeSelf());
        }
        ASSERT_TRUE(driver->tap(close));
        EXPECT_FALSE(offer()->node().activeSelf());
        // breakOn puts the creature back by itself, but the third break did not use it. Without
        // this the next round would cast wherever the catch had left the creature.
        creature("Zhangyu0")->setLocalPosition({0, 0, 0});
    }
}

// For every creature a list may ask for, the big net on the offer holds that creature's picture.
TEST_F(FishPanelTest, TheBigNetOfferShowsTheWantedCreature) {
    const DepartmentFacts* facts = FactsOf(GamePanel::FishPanel);
    ASSERT_NE(facts, nullptr);
    // With fewer than two ids the loop could pass although the offer shows one fixed picture.
    ASSERT_GE(facts->listIds.size(), 2u);
    for (int id : facts->listIds) {
        SCOPED_TRACE(id);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(static_cast<FishType>(id)));
        const std::string wanted = spriteOf(*root->find("WantedFrame/needBuyImage"));
        // A missing picture path becomes "Sprites/?", which fails the comparison instead of
        // reading an empty optional.
        EXPECT_EQ(wanted, "Sprites/" + ItemCatalog::WantedImagePath(GamePanel::FishPanel, id).value_or("?"));
        // A creature the list does not want is the one that keeps breaking the net.
        const char* unwanted = id == static_cast<int>(FishType::Zhangyu) ? "PangXie0" : "Zhangyu0";
        // The creature that breaks the net is of another kind than the wanted one, so an offer
        // that showed the last catch instead of the wanted creature would fail.
        holdStill({unwanted});
        for (int cast = 0; cast < 3; ++cast) {
            creature(unwanted)->setLocalPosition({0, 0, 0});
            ASSERT_NO_FATAL_FAILURE(breakOn(unwanted));
        }
        ASSERT_TRUE(offer()->node().activeSelf());
        const eng::Node* caught = root->find("FishAD/Card/BigNet/Catch");
        ASSERT_NE(caught, nullptr);
        EXPECT_EQ(spriteOf(*caught), wanted);
    }
}

// The tap that closes the offer only closes it, even when its press and release arrive in one
// frame (a quick tap on a busy frame); the next press in the tank casts.
TEST_F(FishPanelTest, TheTapThatClosesTheOfferNeverCastsTheNet) {
    for (bool oneFrame : {false, true}) {
        SCOPED_TRACE(oneFrame ? "press and release in one frame" : "press and release in two frames");
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
        holdStill({"Zhangyu0"});
        creature("Zhangyu0")->setLocalPosition({0, 0, 0});
        for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(breakOn("Zhangyu0"));
        // Long enough for the first showing, whose close button comes 4.5 s after the third break;
        // breakOn has already used two of those seconds.
        driver->advance(5);
        ASSERT_TRUE(offer()->ADclosebutton->node().activeInHierarchy());
        size_t casts = heardAt("CatchFish").size();
        eng::Vec3 netAt = net()->node().position();
        eng::ScreenPoint x = driver->screenPositionOf(offer()->ADclosebutton->node());
        if (oneFrame) {
            // Both events are queued before the step, so the panel handles press and release in
            // the same frame.
            world().pointer().down(x);
            world().pointer().up(x);
            driver->step();
        } else {
            driver->tapAt(x);
        }
        // One more frame, so that a cast started late by the closing tap would also be seen.
        driver->step();
        EXPECT_FALSE(offer()->node().activeSelf()) << "the offer closed";
        EXPECT_EQ(heardAt("CatchFish").size(), casts) << "no net cast at the close button";
        EXPECT_EQ(net()->node().position(), netAt) << "the net stays where it was";
        // Shows that the press was held back only for the closing tap and that casting itself
        // still works.
        castAtNothing();
        EXPECT_EQ(heardAt("CatchFish").size(), casts + 1) << "a press in the tank casts";
    }
}

TEST_F(FishPanelTest, TheBigNetHoldsEveryCatchAndAnUnwantedCatchSwimsOffAndReopensCasting) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    holdStill({"OceanHourse0"});
    panel()->OnSuccessWatchingAD();
    EXPECT_TRUE(driver->logged("看广告成功！"));
    EXPECT_EQ(spriteOf(net()->node()), "Sprites/Fishes/BigNet0");
    EXPECT_EQ(spriteOf(*net()->shangImage->node().parent()->find("Pole")), "Sprites/Fishes/BigNetPole");
    // Without the big net the first three catches would break, so twelve held in a row, starting
    // with the first, show that it overrides the rule.
    for (int cast = 1; cast <= 12; ++cast) {
        SCOPED_TRACE(cast);
        creature("OceanHourse0")->setLocalPosition({0, 0, 0});
        castAndJudge(*creature("OceanHourse0"));
        EXPECT_FALSE(net()->isBroken());
        // About 1.12 s after the cast the catch is still swimming off; by 1.47 s casting is open.
        driver->advance(0.7f);
        EXPECT_FALSE(ToolBool::isFishCanClick) << "swimming off";
        driver->advance(0.35f);
        EXPECT_TRUE(ToolBool::isFishCanClick);
    }
    EXPECT_FALSE(offer()->node().activeSelf());
    EXPECT_EQ(panel()->defeatCount, 0);
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
}

TEST_F(FishPanelTest, AHeldWantedCreatureFliesToThePictureIsBoughtAndTheLastWantedOneInTheNetIsTheOne) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    holdStill({"BlueFish0", "BlueFish1", "PangXie0"});
    // Sets the big net's flag directly, so the very first catch holds and the test does not depend
    // on chance.
    panel()->isWatchingAD = true;
    for (const char* name : {"BlueFish0", "PangXie0", "BlueFish1"}) creature(name)->setLocalPosition({0, 0, 0});
    castAndJudge(*creature("BlueFish0"));
    ASSERT_EQ(net()->fish.size(), 3u);
    eng::Node* last = nullptr;
    // Reads the net's own order and keeps the last match, as the order in which three overlapping
    // creatures are collected is not assumed. The crab may come last and must not count.
    for (const auto& f : net()->fish)
        if (f->fishType == FishType::BlueFish) last = &f->node();
    ASSERT_NE(last, nullptr);
    eng::Node* other = last == creature("BlueFish0") ? creature("BlueFish1") : creature("BlueFish0");
    driver->advance(0.75f);  // gathered; the wanted one leaves for the picture
    // The creature has left the water for the panel's root, from where it flies to the picture.
    EXPECT_EQ(last->parent(), root.get());
    driver->advance(0.55f);
    EXPECT_FALSE(last->activeSelf());
    // Only one of the two wanted creatures is used up; the other stays visible.
    EXPECT_TRUE(other->activeSelf());
    ASSERT_EQ(heardAt("Chooseright").size(), 1u);
    castAtNothing();  // no cast after a success
    EXPECT_EQ(heardAt("CatchFish").size(), 1u);
    driver->advance(0.3f);
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    EXPECT_TRUE(driver->logged("成功购买了<color=green>FishPanel</color>类型的商品： ，该商品的ID为2"));
    driver->advance(0.6f);
    EXPECT_EQ(world().findByName("FishPanel(Clone)"), nullptr);
    EXPECT_FALSE(ToolBool::isFishCanClick);
}

TEST_F(FishPanelTest, TheWantedCreaturesPulseAfterFourAndAHalfIdleSecondsKeepingTheirFacing) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::PangXie));
    holdStill();
    eng::Node* crab = creature("PangXie0");
    eng::Node* fishNode = creature("BlueFish0");
    const float crabY = crab->localScale().y, fishY = fishNode->localScale().y;
    const float facing = fish("PangXie0")->facing();
    // Just short of the 4.5 s, to show that the pulse does not start early.
    driver->advance(4.4f);
    EXPECT_FLOAT_EQ(crab->localScale().y, crabY);
    float peak = 0;
    // Samples the height once a frame over twenty frames. The highest point may fall between two
    // frames, hence the tolerance on the peak.
    for (int i = 0; i < 20; ++i, driver->step()) peak = std::max(peak, crab->localScale().y);
    EXPECT_NEAR(peak, 1.8f * crabY, 0.08f * crabY);
    // The sign of the x scale carries the facing, so a pulse that wrote a plain positive scale
    // would turn a creature that faces the other way.
    EXPECT_EQ(crab->localScale().x > 0, facing > 0);
    EXPECT_FLOAT_EQ(fishNode->localScale().y, fishY) << "only the wanted kind pulses";
    driver->advance(0.3f);
    EXPECT_FLOAT_EQ(crab->localScale().y, crabY);
}

TEST_F(FishPanelTest, BubblesComeInWavesOfFiveAndEachRisesInAZigzagForThreeAndAHalfSeconds) {
    // Five waves 0.7 s apart, then 3.7 s to the next first wave; times from the first wave.
    const double kWaves[] = {0, 0.7, 1.4, 2.1, 2.8, 6.5, 7.2, 7.9, 8.6, 9.3, 13.0, 13.7};
    // A bubble's local places 0.7 s apart after it starts at the spawn point.
    const eng::Vec2 kZigzag[] = {{-70, 70}, {70, 140}, {-70, 210}, {70, 280}, {-70, 350}};
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    eng::Node& point = *panel()->insPaoPaoTrans.front().get();
    std::vector<eng::Handle<eng::Node>> seen;
    std::vector<double> born;
    eng::Handle<eng::Node> first;
    std::vector<eng::Vec2> firstPath;  // the first bubble at 0.7 s, 1.4 s, ... and as it ends
    double firstGone = 0;
    eng::Vec2 lastSeen;
    const double frame = driver->frameStep();
    const double opened = world().clock().time();
    // Waits at most one second for the first bubble, then runs 14 s from it. That takes in the
    // wave at 13.7 s and stops before the next at 14.4 s, so exactly twelve births are expected.
    for (; world().clock().time() < (born.empty() ? opened + 1 : born.front() + 14); driver->step()) {
        for (size_t i = 0; i < point.childCount(); ++i) {
            eng::Node* bubble = point.child(i);
            if (bubble->name() != "PaoPao(Clone)") continue;
            bool known = false;
            // Bubbles are recognised by handle, not by number of children, because old ones vanish
            // while new ones appear.
            for (const eng::Handle<eng::Node>& h : seen) known = known || h.get() == bubble;
            if (known) continue;
            seen.emplace_back(bubble);
            born.push_back(world().clock().time());
            if (born.size() == 1) first = bubble;
        }
        if (born.empty()) continue;
        const double age = world().clock().time() - born.front();
        // Takes the first four turning points by age: with one recorded, the next is due at 2 x
        // 0.7 = 1.4 s. The small allowance covers rounding in the clock. The fifth point falls
        // together with the bubble's removal and is added below from its last seen place.
        if (first && firstPath.size() < std::size(kZigzag) - 1 && age >= 0.7 * (firstPath.size() + 1) - 1e-6)
            firstPath.push_back({first->localPosition().x, first->localPosition().y});
        if (first) lastSeen = {first->localPosition().x, first->localPosition().y};
        if (!first && firstGone == 0) {
            firstGone = age;
            firstPath.push_back(lastSeen);  // where it was when its last move ended
        }
    }
    // Stops here when the number is wrong, as the loop below would otherwise read past the end of
    // the expected times.
    ASSERT_EQ(born.size(), std::size(kWaves));
    for (size_t i = 0; i < born.size(); ++i) EXPECT_NEAR(born[i] - born.front(), kWaves[i], 2 * frame) << "wave " << i;
    ASSERT_EQ(firstPath.size(), std::size(kZigzag));
    for (size_t k = 0; k < firstPath.size(); ++k) {
        EXPECT_NEAR(firstPath[k].x, kZigzag[k].x, 5) << "after " << 0.7 * (k + 1) << " s";
        EXPECT_NEAR(firstPath[k].y, kZigzag[k].y, 5) << "after " << 0.7 * (k + 1) << " s";
    }
    EXPECT_NEAR(firstGone, 3.5, 2 * frame) << "the bubble removes itself when its zigzag ends";
}

TEST_F(FishPanelTest, BubblesRiseForEverWithoutPilingUpAndTheSmallBubblePoolStopsGrowing) {
    ASSERT_NO_FATAL_FAILURE(openWanting(FishType::BlueFish));
    auto* stream = root->find("Tank/Water/LittleBubbles")->getComponent<littlePaoPaoControler>();
    ASSERT_NE(stream, nullptr);
    const eng::Node& point = *panel()->insPaoPaoTrans.front().get();
    size_t mostBubbles = 0;
    driver->advance(10.0f);
    // After ten seconds the pool should have reached its full size; the fifty seconds that follow
    // must not add to it.
    size_t pool = stream->LittlePaoPao.size();
    EXPECT_GT(pool, 3u);
    for (int second = 0; second < 50; ++second) {
        driver->advance(1.0f);
        mostBubbles = std::max(mostBubbles, BubblesIn(point));
    }
    EXPECT_EQ(stream->LittlePaoPao.size(), pool);
    // A bubble lives 3.5 s and waves come 0.7 s apart, so at most 3.5 / 0.7 = 5 are alive at a
    // spawn point. The long pause between groups can lower the number, so the highest count is
    // checked.
    EXPECT_GE(mostBubbles, 4u);
    EXPECT_LE(mostBubbles, 5u) << "each bubble removes itself after 3.5 s";
    // A bubble is free only once it has faded out completely.
    for (const auto& b : stream->LittlePaoPao) b->alpha = 0.01f;
    size_t before = stream->LittlePaoPao.size();
    // With each bubble still faintly visible none can be reused, so the pool has to make a new
    // one.
    EXPECT_NE(stream->GetThePaoPao(), nullptr);
    EXPECT_EQ(stream->LittlePaoPao.size(), before + 1);
    stream->LittlePaoPao.front()->alpha = 0;
    // An alpha of exactly 0 frees the first bubble: the same object is handed out again and the
    // pool keeps its size.
    EXPECT_EQ(stream->GetThePaoPao(), stream->LittlePaoPao.front().get());
    EXPECT_EQ(stream->LittlePaoPao.size(), before + 1);
}

}  // namespace
}  // namespace game::test
