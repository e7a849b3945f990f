// The sweets counter: spoonfuls needed per kind, a wrong kind emptying only its own jar, taps while
// the spoon moves, the tablet's spoon, where the spoon goes back, and closing mid-fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/fade_group.h"
#include "game/departments/sugar/spoon_tool.h"
#include "engine/ui/button.h"
#include "game/departments/sugar/sugar_button_tool.h"
#include "tests/game/departments/sugar/sugar_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

constexpr int kSweetKinds = 6;

// Each kind, in SugarType order: its bin, where the spoon dips into it on the phone and on the
// tablet, the spoonfuls that buy it, the pieces a spoonful drops (this many or one less) and the
// sound they land with.
struct SweetKind {
    const char* name;
    eng::Vec2 scoopPhone, scoopTablet;
    int needed, basePieces;
    const char* dropSound;
};
constexpr SweetKind kSweets[kSweetKinds] = {
    {"Sugar", {-201, 259}, {-157, 254}, 3, 8, "ThingsDrop1"},  {"Jelly", {160, 230}, {114, 254}, 3, 7, "ThingsDrop1"},
    {"Seeds", {566, 262}, {397, 270}, 3, 15, "ThingsDrop1"},   {"Cake", {524, 519}, {346, 431}, 1, 6, "ThingsDrop2"},
    {"Dount", {163, 519}, {110, 443}, 3, 7, "ThingsDrop1"},    {"Chocolata", {-172, 490}, {-145, 443}, 3, 6, "ThingsDrop3"},
};

bool near(eng::Vec3 a, eng::Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

TEST_F(SugarPanelTest, BothLayoutsHoldSixBigSeparateBinsThatTheSpoonDipsIntoAndPourOverTheJar) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Seeds));
        const bool tablet = c.width * 3 == c.height * 4;
        EXPECT_EQ(panel()->isTablet(), tablet);
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
        const eng::Node& card = *root->find("Card");
        const Box cardBox = boxIn(card, card);
        // Before any sweet is poured the left of the counter holds an empty jar, where every
        // kind's jar appears once it is filled.
        const eng::Node* empty = root->find("Jars/EmptyJar");
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(root->find("Jars/JarSeeds")->activeSelf()) << "the kinds' jars show only once poured into";
        const Box emptyBox = boxIn(*empty, card), jarBox = boxIn(*panel()->rongqis[2].get(), card);
        EXPECT_NEAR(emptyBox.left, jarBox.left, 1e-3f);
        EXPECT_NEAR(emptyBox.top, jarBox.top, 1e-3f);
        EXPECT_TRUE(inside(emptyBox, cardBox));
        const eng::Node& counter = *root->find("Counter");
        const eng::Affine counterToCard = card.worldMatrix().inverse() * counter.worldMatrix();
        std::vector<Box> bins;
        for (size_t k = 0; k < kSweetKinds; ++k) {
            const SweetKind& kind = kSweets[k];
            SCOPED_TRACE(std::string(kind.name));
            eng::Node* node = bin(std::string(kind.name));
            ASSERT_NE(node, nullptr);
            SugarButtonTool* tool = node->getComponent<SugarButtonTool>();
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->thisButtonName, kind.name);
            EXPECT_EQ(tool->panel(), panel());
            Box box = boxIn(*node, card);
            EXPECT_GE(std::min(box.width(), box.height()), 96);
            EXPECT_TRUE(inside(box, cardBox));
            for (const Box& other : bins) EXPECT_GE(gap(box, other), 16);
            bins.push_back(box);
            // The spoon's bowl dips into the upper half of its own bin.
            eng::Vec2 dip = counterToCard.apply(tablet ? kind.scoopTablet : kind.scoopPhone);
            EXPECT_TRUE(contains({box.left, (box.bottom + box.top) / 2, box.right, box.top}, dip)) << dip.x << ", " << dip.y;
            // Each jar sits inside the card, takes taps, and has the pour point over its mouth.
            const Box jarBox = boxIn(*jar(static_cast<SugarType>(k)), card);
            EXPECT_TRUE(inside(jarBox, cardBox));
            EXPECT_NE(jar(static_cast<SugarType>(k))->getComponent<eng::Button>(), nullptr);
            eng::Vec2 pour = counterToCard.apply(tablet ? SugarPanel::kPourTablet : SugarPanel::kPourPhone);
            EXPECT_GT(pour.x, jarBox.left);
            EXPECT_LT(pour.x, jarBox.right);
            EXPECT_GT(pour.y, jarBox.top);
            EXPECT_GT(gap(jarBox, box), 16);
        }
        for (SugarType k : {SugarType::Cake, SugarType::Chocolata})
            EXPECT_NE(jar(k)->find("wai")->getComponent<eng::Button>(), nullptr);
        EXPECT_TRUE(inside(boxIn(*spoonNode(), card), cardBox));
        EXPECT_TRUE(inside(boxIn(*root->find("WantedFrame"), card), cardBox));
        EXPECT_GT(gap(boxIn(*root->find("CloseButton"), card), boxIn(*spoonNode(), card)), 16);
    }
}

TEST_F(SugarPanelTest, CakeIsBoughtAfterOneSpoonfulAndEveryOtherKindAfterThree) {
    for (int k = 0; k < kSweetKinds; ++k) {
        const std::string name = kAllSweets[k];
        SCOPED_TRACE(name);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(static_cast<SugarType>(k)));
        const int needed = kSweets[k].needed;
        ASSERT_NO_FATAL_FAILURE(scoop(name));
        for (int i = 0; i < needed; ++i) {
            EXPECT_TRUE(heardAt("Chooseright").empty()) << "after " << i << " spoonfuls";
            if (i > 0) ASSERT_NO_FATAL_FAILURE(scoop(name));  // the spoon refills from the same bin
            ASSERT_NO_FATAL_FAILURE(pour(name));
            EXPECT_EQ(count(static_cast<SugarType>(k)), i + 1);
        }
        EXPECT_EQ(heardAt("Chooseright").size(), 1u);
        EXPECT_TRUE(heardAt("ChooseError").empty());
        driver->advance(1.0f);  // the sparkle, the report, the close
        EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
        EXPECT_FALSE(root);
    }
}

TEST_F(SugarPanelTest, EachSpoonfulDropsBasePiecesOrOneLessIntoItsJarAsBodiesWithItsOwnSound) {
    constexpr double kLandsAfter = 2.45;  // to the jar 1 s, tip 0.5, pieces 0.3 + 0.15, back 0.5
    for (int k = 0; k < kSweetKinds; ++k) {
        SCOPED_TRACE(kAllSweets[k]);
        restart();
        // Wanting another kind, so that one spoonful never buys it.
        ASSERT_NO_FATAL_FAILURE(openWanting(k == static_cast<int>(SugarType::Cake) ? SugarType::Sugar : SugarType::Cake));
        ASSERT_NO_FATAL_FAILURE(scoop(kAllSweets[k]));
        const double poured = world().clock().time();
        ASSERT_NO_FATAL_FAILURE(pour(kAllSweets[k]));
        for (const char* drop : {"ThingsDrop1", "ThingsDrop2", "ThingsDrop3"}) {
            if (drop != std::string(kSweets[k].dropSound)) {
                EXPECT_TRUE(heardAt(drop).empty()) << drop;
                continue;
            }
            ASSERT_EQ(heardAt(drop).size(), 1u) << drop;
            EXPECT_NEAR(heardAt(drop)[0] - poured, kLandsAfter, 3 * driver->frameStep()) << drop;  // the tap, then waits by whole frames
        }
        const int base = kSweets[k].basePieces;
        const int dropped = static_cast<int>(pieces(static_cast<SugarType>(k)));
        EXPECT_TRUE(dropped == base || dropped == base - 1) << dropped;
        for (eng::Node* piece : panel()->PiecesIn(static_cast<SugarType>(k)))
            EXPECT_EQ(piece->name().rfind(std::string(kAllSweets[k]), 0), 0u) << piece->name();
    }
}

TEST_F(SugarPanelTest, AWrongKindEmptiesOnlyItsOwnJarAfterTheFlashesAndTheWantedJarKeepsItsCount) {
    ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Jelly));
    ASSERT_NO_FATAL_FAILURE(spoonful("Jelly"));
    const size_t jellies = pieces(SugarType::Jelly);
    ASSERT_GT(jellies, 0u);

    ASSERT_NO_FATAL_FAILURE(spoonful("Dount"));
    EXPECT_FALSE(jar(SugarType::Jelly)->activeSelf());  // another bin hides the jelly jar, pieces and all
    const size_t before = bodies();
    EXPECT_EQ(count(SugarType::Dount), 1);  // counted until the flashes end
    const size_t donuts = pieces(SugarType::Dount);
    ASSERT_GT(donuts, 0u);
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    driver->advance(0.7f);
    EXPECT_EQ(count(SugarType::Dount), 0);
    EXPECT_EQ(pieces(SugarType::Dount), 0u);
    EXPECT_EQ(bodies(), before - donuts);  // gone from the world, not only hidden
    EXPECT_EQ(count(SugarType::Jelly), 1);
    EXPECT_EQ(pieces(SugarType::Jelly), jellies);

    ASSERT_NO_FATAL_FAILURE(scoop("Jelly"));  // coming back shows the old jar with its pieces
    EXPECT_TRUE(jar(SugarType::Jelly)->activeSelf());
    EXPECT_FALSE(jar(SugarType::Dount)->activeSelf());
    EXPECT_EQ(pieces(SugarType::Jelly), jellies);
}

TEST_F(SugarPanelTest, TapsWhileTheSpoonMovesAreIgnoredAndAnotherBinWhileFullScoopsFromIt) {
    ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Jelly));
    ASSERT_TRUE(driver->tap("Spoon"));  // no bin chosen yet: nothing happens
    driver->advance(0.2f);
    EXPECT_EQ(panel()->lastClick, "");
    EXPECT_TRUE(jar(SugarType::Jelly) && !jar(SugarType::Jelly)->activeSelf());

    ASSERT_TRUE(driver->tap("Jelly"));
    driver->advance(0.3f);
    ASSERT_TRUE(driver->tap("Sugar"));       // mid-scoop
    ASSERT_TRUE(driver->tap("Spoon"));
    driver->advance(1.0f);
    EXPECT_EQ(panel()->lastClick, "Jelly");
    EXPECT_TRUE(panel()->isClickHolder);
    EXPECT_EQ(heardAt("ShovelThings").size(), 1u);

    ASSERT_TRUE(driver->tap("Sugar"));  // full spoon, another bin: that spoonful is dropped uncounted
    driver->advance(0.2f);
    EXPECT_EQ(panel()->lastClick, "Sugar");
    driver->advance(1.0f);
    ASSERT_TRUE(driver->tap("Sugar"));  // pours
    driver->advance(1.5f);
    ASSERT_TRUE(driver->tap("Jelly"));  // mid-pour
    driver->advance(2.0f);
    EXPECT_EQ(panel()->lastClick, "Sugar");
    EXPECT_EQ(count(SugarType::Sugar), 1);
    EXPECT_EQ(count(SugarType::Jelly), 0);
    EXPECT_EQ(heardAt("ShovelThings").size(), 2u);
}

TEST_F(SugarPanelTest, AJarTapRefillsTheSpoonAndTheGuidePointsAtTheJarWhileTheSpoonIsFull) {
    ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Chocolata));
    EXPECT_EQ(panel()->getCorrectTransform(), bin("Chocolata"));
    ASSERT_NO_FATAL_FAILURE(scoop("Chocolata"));
    EXPECT_EQ(panel()->getCorrectTransform(), root->find("Jars"));
    ASSERT_TRUE(driver->tap("JarChocolata"));  // a full spoon: a jar tap pours it
    driver->advance(kPourSeconds);
    EXPECT_EQ(count(SugarType::Chocolata), 1);
    EXPECT_EQ(panel()->getCorrectTransform(), bin("Chocolata"));
    ASSERT_TRUE(driver->tap("Canvas/panelHolder/SugarPanel(Clone)/Jars/JarChocolata/wai"));  // its label too: refills
    driver->advance(kScoopSeconds);
    EXPECT_TRUE(panel()->isClickHolder);
    EXPECT_FALSE(panel()->isClickNew);
}

TEST_F(SugarPanelTest, TheSpoonGoesBackToTheScoopPointOrToWhereItWasLastTapped) {
    ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Seeds));
    ASSERT_NO_FATAL_FAILURE(spoonful("Seeds"));  // poured by a bin tap: back in the bin
    EXPECT_TRUE(near(spoonNode()->localPosition(), kSweets[2].scoopPhone));

    ASSERT_TRUE(driver->tap("Spoon"));  // refills without the scoop sound
    driver->advance(kScoopSeconds);
    EXPECT_EQ(heardAt("ShovelThings").size(), 1u);
    EXPECT_TRUE(panel()->isClickHolder);
    const eng::Vec3 beforeDrag = spoonNode()->localPosition();
    ASSERT_TRUE(driver->drag("Spoon", {-120, 80}, 0.3f));  // the end of a drag pours, wherever it ends
    const eng::Vec3 letGo = spoonNode()->localPosition();
    ASSERT_FALSE(near(letGo, {beforeDrag.x, beforeDrag.y}));
    EXPECT_TRUE(near(beforeDrag, panel()->spoon()->LocaPos));
    driver->advance(kPourSeconds);
    EXPECT_EQ(count(SugarType::Seeds), 2);
    EXPECT_TRUE(near(spoonNode()->localPosition(), {beforeDrag.x, beforeDrag.y}));  // not where it was let go
}

// A child who never touches the spoon: a bin fills it, a jar (or its label) pours it, and it parks
// where it rested when the counter opened, on the phone and on the tablet layout.
TEST_F(SugarPanelTest, ASpoonNeverTouchedParksAtItsRestAfterAJarPoursIt) {
    struct Case {
        Screen screen;
        const char* jarPart;  // under the panel's "Jars"
    };
    for (const Case& c : {Case{{1920, 1080}, "JarChocolata"}, Case{{1920, 1080}, "JarChocolata/wai"},
                          Case{{2048, 1536}, "JarChocolata"}}) {
        SCOPED_TRACE(std::to_string(c.screen.width) + " " + c.jarPart);
        restart(c.screen.width, c.screen.height);
        ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Chocolata));
        const eng::Vec3 rest = spoonNode()->localPosition();
        ASSERT_FALSE(near(rest, {0, 0})) << "a rest apart from the parent's origin";
        ASSERT_NO_FATAL_FAILURE(scoop("Chocolata"));
        ASSERT_TRUE(driver->tap(root->path() + "/Jars/" + c.jarPart));
        driver->advance(kPourSeconds);
        EXPECT_EQ(count(SugarType::Chocolata), 1);
        EXPECT_TRUE(near(spoonNode()->localPosition(), {rest.x, rest.y}));
    }
}

TEST_F(SugarPanelTest, TheTabletSpoonRestsSmallerDipsToFourFifthsAndPoursAtItsOwnPoint) {
    struct Case {
        Screen screen;
        const char* panelName;
        float rest;
        eng::Vec2 pour, scoop;
    };
    const SweetKind& sugar = kSweets[0];
    for (const Case& c : {Case{{1920, 1080}, "SugarPanel(Clone)", 1, SugarPanel::kPourPhone, sugar.scoopPhone},
                          Case{{2048, 1536}, "SugarPanel_Ipad(Clone)", 0.7709f, SugarPanel::kPourTablet, sugar.scoopTablet}}) {
        SCOPED_TRACE(c.panelName);
        restart(c.screen.width, c.screen.height);
        ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Jelly));
        EXPECT_EQ(root->name(), c.panelName);
        EXPECT_FLOAT_EQ(panel()->spoonfulScaleCount, c.rest);
        EXPECT_NEAR(spoonNode()->localScale().x, c.rest, 1e-4);
        ASSERT_TRUE(driver->tap("Sugar"));
        driver->advance(0.88f);  // the bottom of the dip
        EXPECT_NEAR(spoonNode()->localScale().x, 0.8f * c.rest, 0.01f);
        driver->advance(0.27f);
        EXPECT_NEAR(spoonNode()->localScale().x, c.rest, 1e-3);
        EXPECT_TRUE(near(spoonNode()->localPosition(), c.scoop));
        ASSERT_TRUE(driver->tap("Sugar"));
        driver->advance(1.05f);
        EXPECT_TRUE(near(spoonNode()->localPosition(), c.pour));
    }
}

TEST_F(SugarPanelTest, RandomTapsAtAnyMomentNeverLeaveTheCounterStuck) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Dount));
        tapRandomly(20, seed);
        driver->advance(5);  // whatever was under way has ended
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
        if (!root) {  // the close button is never tapped: gone only when the taps bought it
            EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
            continue;
        }
        EXPECT_TRUE(ToolBool::isSugarCanClick);  // still playable: a spoonful of the wanted kind counts
        const int before = count(SugarType::Dount);
        ASSERT_NO_FATAL_FAILURE(spoonful("Dount"));
        if (root) EXPECT_EQ(count(SugarType::Dount), before + 1);
    }
}

TEST_F(SugarPanelTest, APanelClosedWhileSweetsFallLeavesNoBodyBehind) {
    ASSERT_NO_FATAL_FAILURE(openWanting(SugarType::Jelly));
    const size_t before = world().physics().bodyCount();  // the jars are hidden: their walls are out
    ASSERT_NO_FATAL_FAILURE(scoop("Jelly"));
    ASSERT_TRUE(driver->tap("Jelly"));
    driver->advance(1.9f);  // the pieces are in the air
    ASSERT_GT(bodies(), 0u);
    ASSERT_GT(world().physics().bodyCount(), before + bodies());  // the shown jar's walls too
    ASSERT_TRUE(driver->tap("CloseButton"));
    driver->advance(2.0f);  // the pour would have gone on
    EXPECT_FALSE(root);
    EXPECT_EQ(bodies(), 0u);
    EXPECT_EQ(world().physics().bodyCount(), before);  // the jar's wall bodies went too
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

}  // namespace
}  // namespace game::test
