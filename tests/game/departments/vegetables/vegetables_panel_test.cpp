// The produce shelf: its layouts, the three pieces into the cart, wrong and bad pieces, the garbage
// can, taps during a flight, drags, the guide's target and the hand-over to the weighing station.
#include <gtest/gtest.h>

#include "engine/render/offscreen.h"
#include "engine/ui/mask.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/tool_bool.h"
#include "tests/game/departments/vegetables/produce_fixture.h"

namespace game::test {
namespace {

// The shelf's fixed numbers: seconds, and the can's local y in layout units.
struct Shelf {
    static constexpr float kCanSlideSeconds = 0.3f;  // the can comes in before the first bad piece
    static constexpr float kCanInY = -381;
    static constexpr float kFadeIntoCanAt = 0.8f;    // into the garbage flight, the piece fades
};

// Edges in the layout units of whichever node boxIn() measured against; two boxes compare only if
// they share that frame.
struct Box {
    float left, bottom, right, top;
};
// Takes the rect's corners to world space and back into `frame`, so the result does not depend on
// the screen's size. The min and max keep the edges in order under a mirrored scale. Two corners
// are enough only while the node is not turned against the frame, and the node must have a
// RectSize.
Box boxIn(const eng::Node& node, const eng::Node& frame) {
    const eng::RectSize* rect = node.getComponent<eng::RectSize>();
    eng::Affine toFrame = frame.worldMatrix().inverse() * node.worldMatrix();
    eng::Vec2 a = toFrame.apply(rect->min()), b = toFrame.apply(rect->max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
// Touching edges count as inside.
bool inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom && inner.top <= outer.top;
}
// The wider of the horizontal and the vertical distance, negative when the boxes overlap. Boxes
// spanning 0 to 100 and 130 to 230 across at the same height give 30 across and -100 upwards, so
// 30. For diagonal neighbours it is the larger axis distance, not the one from corner to corner.
float gap(const Box& a, const Box& b) {
    return std::max(std::max(b.left - a.right, a.left - b.right), std::max(b.bottom - a.top, a.bottom - b.top));
}

class VegetablesPanelTest : public ProduceTest {
protected:
    float fill() const { return root->find("Progress/Fill")->getComponent<eng::Image>()->fillAmount; }
    // In slot order, so a test can also see that the cart fills from Slot0 on without a hole.
    std::vector<bool> slotsShown() const {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(root->find("Cart/Slots/Slot" + std::to_string(i))->activeSelf());
        return shown;
    }
    float errorAlpha() const { return root->find("ErrorCg")->getComponent<eng::FadeGroup>()->alpha; }
};

TEST_F(VegetablesPanelTest, BothLayoutsHoldEveryPieceAsABigSeparateTargetInsideTheCard) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::cabbage));
        // The 4:3 test in whole numbers, free of rounding: 2048 x 1536 gives 6144 on both sides,
        // 1920 x 1080 gives 5760 against 4320.
        const bool tablet = c.width * 3 == c.height * 4;
        EXPECT_EQ(root->name(), tablet ? "VegetablesPanel_Ipad(Clone)" : "VegetablesPanel(Clone)");
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
        EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), "Sprites/Fruits/cabbage");

        // Everything below is measured in the card's units, so the same minimum sizes hold for
        // both layouts.
        const eng::Node& card = *root->find("Card");
        Box cardBox = boxIn(card, card);
        std::vector<Box> pieces;
        for (const char* name : kAllProduce) {
            ASSERT_NE(piece(name), nullptr) << name;
            EXPECT_EQ(ItemCatalog::ItemName(GamePanel::VegetablesPanel, static_cast<int>(tool(name)->fruitType)), name);
            EXPECT_EQ(spriteOf(*piece(name)), std::string("Sprites/Fruits/") + name);
            Box box = boxIn(*piece(name), card);
            // The shorter side counts: a long thin piece would still be hard to hit.
            EXPECT_GE(std::min(box.right - box.left, box.top - box.bottom), 120) << name;
            EXPECT_TRUE(inside(box, cardBox)) << name;
            // Each piece is held against those before it, which covers every pair once.
            for (const Box& other : pieces) EXPECT_GE(gap(box, other), 16) << name;
            pieces.push_back(box);
        }
        Box screen = boxIn(*canvas(), card);
        for (const char* node : {"Card", "CloseButton", "Stand", "WantedFrame", "Progress", "Cart/CarFront/carWai"})
            EXPECT_TRUE(inside(boxIn(*root->find(node), card), screen)) << node;
        EXPECT_LT(boxIn(*can(), card).top, screen.bottom);  // out of sight until a piece turns bad
    }
}

TEST_F(VegetablesPanelTest, ThreeWantedPiecesFillTheCartWhileWrongAndBadPiecesInBetweenKeepTheProgress) {
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::orange));
    EXPECT_TRUE(ToolBool::isFruitCanClick);
    EXPECT_EQ(fill(), 0);
    struct Step {
        const char* piece;
        bool bad;
        int placed;  // wanted pieces in the cart afterwards
        float fill;
        int errors;  // ChooseError heard so far
    };
    // The placed, fill and error columns are running totals. A bad piece changes none of them, not
    // even the bad orange, which is of the wanted kind; only a good piece of another kind adds an
    // error.
    const Step steps[] = {
        {"orange", false, 1, 0.33f, 0}, {"grape", false, 1, 0.33f, 1},  {"orange", true, 1, 0.33f, 1},
        {"orange", false, 2, 0.66f, 1}, {"Tomato", true, 2, 0.66f, 1},  {"pear", false, 2, 0.66f, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.piece + std::string(step.bad ? " (bad)" : ""));
        // The order matters: a piece that came back in an earlier step may have turned bad by
        // chance, so all are reset first and only then is this step's piece set.
        allGood();
        tool(step.piece)->SetBadFruit(step.bad);
        // The wait in choose() also covers the first bad piece, which needs 0.3 s for the can and
        // then about a second of flight.
        ASSERT_NO_FATAL_FAILURE(choose(step.piece));
        EXPECT_EQ(shelf()->placed(), step.placed);
        EXPECT_FLOAT_EQ(fill(), step.fill);
        EXPECT_EQ(heardAt("ChooseError").size(), static_cast<size_t>(step.errors));
        EXPECT_EQ(slotsShown(), (std::vector<bool>{step.placed > 0, step.placed > 1, false}));
        EXPECT_EQ(piece(step.piece)->localPosition(), eng::Vec3(0, 0, 0));  // back on the shelf
        EXPECT_TRUE(ToolBool::isFruitCanClick);
    }
    EXPECT_EQ(spriteOf(*root->find("Cart/Slots/Slot0")), "Sprites/Fruits/orange");
    // Two good oranges so far; the wrong and the bad pieces do not make this sound.
    EXPECT_EQ(heardAt("ItemInBox").size(), 2u);
    EXPECT_TRUE(heardAt("Chooseright").empty());

    allGood();
    ASSERT_NO_FATAL_FAILURE(choose("orange"));
    EXPECT_EQ(shelf()->placed(), 3);
    // The last piece fills the bar to exactly 1, not to 0.99 as a third step of 0.33 would.
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_FALSE(ToolBool::isFruitCanClick);  // shut for good
    EXPECT_EQ(shelf()->getCorrectTransform(), nullptr);
    // Six steps in the table and the last orange make seven flights, so this tap must not add an
    // eighth.
    ASSERT_TRUE(driver->tap("orange"));
    EXPECT_EQ(heardAt("ItemFlying").size(), 7u);  // the taps after the purchase send nothing
}

TEST_F(VegetablesPanelTest, AWrongKindFliesToTheFreeSlotAndBackWhileTheErrorOverlayFlashes) {
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::grape));
    eng::Vec3 slot = root->find("Cart/Slots/Slot0")->position();
    ASSERT_TRUE(driver->tap("cabbage"));
    driver->advance(0.5f);
    eng::Vec3 halfWay = piece("cabbage")->position();
    // The parent is the piece's place on the shelf, where it rests at local (0, 0, 0). Being
    // nearer to the slot than that place shows the flight is under way and goes towards the cart.
    EXPECT_LT((halfWay - slot).length(), (piece("cabbage")->parent()->position() - slot).length());
    EXPECT_FALSE(ToolBool::isFruitCanClick);
    driver->advance(0.55f);  // arrived: judged wrong, back on the shelf, fading in
    EXPECT_EQ(piece("cabbage")->localPosition(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(heardAt("ChooseError").size(), 1u);
    EXPECT_GT(errorAlpha(), 0);
    EXPECT_EQ(shelf()->guide()->errorCount(), 1);
    EXPECT_EQ(slotsShown(), (std::vector<bool>{false, false, false}));
    // The shelf opens as soon as the piece is back, while the overlay is still showing; taps do
    // not wait for the fade.
    EXPECT_TRUE(ToolBool::isFruitCanClick);
    driver->advance(0.6f);
    EXPECT_EQ(errorAlpha(), 0);
    EXPECT_EQ(tool("cabbage")->group()->alpha, 1);
}

TEST_F(VegetablesPanelTest, TheFirstBadPieceBringsTheCanInBeforeItFliesAndLaterOnesFlyAtOnce) {
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::Tomato));
    struct Throw {
        const char* piece;
        float waitsForTheCan;
    };
    // The tomato is the wanted kind here, yet goes into the can as well: being bad is judged
    // before the kind. It finds the can already in and so has nothing to wait for.
    for (const Throw& t : {Throw{"apple", Shelf::kCanSlideSeconds}, Throw{"Tomato", 0}}) {
        SCOPED_TRACE(t.piece);
        allGood();
        tool(t.piece)->SetBadFruit(true);
        // Kept from before the tap, since the loop below waits for the first frame in which the
        // piece has moved.
        eng::Vec3 shelfAt = piece(t.piece)->position();
        ASSERT_TRUE(driver->tap(t.piece));
        double tapped = world().clock().time();
        while (piece(t.piece)->position() == shelfAt) driver->step();
        double leaves = world().clock().time() - tapped;
        EXPECT_NEAR(leaves, t.waitsForTheCan, 2 * driver->frameStep());
        // Checked in the frame the piece leaves: the can must have finished its slide by then, not
        // merely have begun it.
        EXPECT_EQ(can()->localPosition().y, Shelf::kCanInY);
        // 0.75 s into the flight, just before the fade begins, the piece must still be fully
        // opaque.
        driver->advance(Shelf::kFadeIntoCanAt - 0.05f);
        EXPECT_EQ(tool(t.piece)->group()->alpha, 1);
        EXPECT_FALSE(ToolBool::isFruitCanClick);
        driver->advance(0.3f);  // in the can, back on the shelf and open again
        EXPECT_EQ(piece(t.piece)->localPosition(), eng::Vec3(0, 0, 0));
        EXPECT_TRUE(ToolBool::isFruitCanClick);
    }
    EXPECT_TRUE(heardAt("ChooseError").empty());  // a bad piece is no error
    EXPECT_EQ(shelf()->guide()->errorCount(), 0);
    EXPECT_EQ(shelf()->placed(), 0);
    // The can stays in after the throws.
    Box screen = boxIn(*canvas(), *root.get());
    EXPECT_TRUE(inside(boxIn(*can(), *root.get()), screen));
}

// The can waits out of sight until the first bad piece, on every shape, the portrait one too, where
// the screen shows the band below the card: clipped to the card's slot there, it is drawn nowhere
// until it slides up into the card.
TEST_F(VegetablesPanelTest, TheCanIsNeverDrawnOutsideTheCardEvenInPortrait) {
    for (const Screen& s : {Screen{1080, 1920}, Screen{1920, 1080}, Screen{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        restart(s.width, s.height);
        ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::Tomato));
        const eng::Node& card = *root->find("Card");
        const eng::Node* slot = root->find("CanSlot");
        ASSERT_NE(slot, nullptr);
        // The box checks below compare positions only and would pass without the mask, but then
        // the can would be drawn below the card in portrait.
        ASSERT_NE(slot->getComponent<eng::Mask>(), nullptr);
        EXPECT_TRUE(inside(boxIn(*slot, card), boxIn(card, card))) << "the slot clips to the card";
        EXPECT_LT(boxIn(*can(), card).top, boxIn(*slot, card).bottom) << "wholly clipped away before it is needed";
        // Makes the apple the one bad piece, so its tap is what brings the can in.
        allGood();
        tool("apple")->SetBadFruit(true);
        ASSERT_TRUE(driver->tap("apple"));
        driver->advance(Shelf::kCanSlideSeconds + 0.05f);
        EXPECT_TRUE(inside(boxIn(*can(), card), boxIn(*slot, card))) << "slid up, wholly shown";
        if (s.width < s.height) {  // kept to be looked at: produce/portrait-can.png
            eng::OffscreenTarget target(s.width, s.height);
            capture(target, "produce/portrait-can");
        }
    }
}

TEST_F(VegetablesPanelTest, TapsWhileAPieceFliesAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::Tomato));
    ASSERT_TRUE(driver->tap("Tomato"));
    // Taps at about 0.2, 0.4 and 0.6 s into the flight, the second on the flying piece itself.
    // tap() reports success even when the shelf ignores it, so the count of flight sounds is what
    // tells.
    for (const char* other : {"cabbage", "Tomato", "pear"}) {
        driver->advance(0.2f);
        ASSERT_TRUE(driver->tap(other));
    }
    EXPECT_EQ(heardAt("ItemFlying").size(), 1u);
    for (const char* still : {"cabbage", "pear"}) EXPECT_EQ(piece(still)->localPosition(), eng::Vec3(0, 0, 0)) << still;
    driver->advance(0.5f);
    EXPECT_EQ(shelf()->placed(), 1);
    // The returned tomato may have turned bad; with all good again, the pear is a plain wrong
    // piece and needs no can.
    allGood();
    ASSERT_TRUE(driver->tap("pear"));  // the positive control: open again, the next tap counts
    EXPECT_EQ(heardAt("ItemFlying").size(), 2u);
}

TEST_F(VegetablesPanelTest, APieceDraggedAndLetGoAnywhereIsChosenAndFliesFromWhereItWasDropped) {
    struct Case {
        const char* where;
        eng::ScreenPoint delta;  // screen points from the piece
    };
    // Even the shortest drag, (60, 40), is 72 points long, more than the 40 allowed after the
    // release, so a flight that began from the shelf would be noticed in each case.
    const Case cases[] = {{"over the shelf", {60, 40}}, {"over the cart", {-900, -80}}, {"off the card", {0, -600}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        restart();
        ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::Tomato));
        eng::ScreenPoint from = driver->screenPositionOf(*piece("Tomato"));
        driver->world().pointer().down(from);
        driver->step();
        for (int i = 1; i <= 10; ++i) {
            // The float divisor matters: with whole numbers the piece would stay put for nine
            // moves and jump on the tenth.
            driver->world().pointer().move(from + c.delta * (i / 10.0f));
            driver->step();
        }
        eng::ScreenPoint held = driver->screenPositionOf(*piece("Tomato"));
        EXPECT_NEAR(held.x, from.x + c.delta.x, 1);
        EXPECT_NEAR(held.y, from.y + c.delta.y, 1);
        // Still held: the choice is made on release, not when the drag begins or passes over the
        // cart.
        EXPECT_TRUE(heardAt("ItemFlying").empty());
        driver->world().pointer().up(from + c.delta);
        driver->step();
        EXPECT_EQ(heardAt("ItemFlying").size(), 1u);
        // One frame after the release the piece may have moved a little along its flight, hence
        // the allowance of 40 points.
        eng::ScreenPoint leaving = driver->screenPositionOf(*piece("Tomato"));
        EXPECT_LT((leaving - (from + c.delta)).length(), 40);
        driver->advance(1.1f);
        EXPECT_EQ(shelf()->placed(), 1);
    }
}

TEST_F(VegetablesPanelTest, APieceBackOnTheShelfTurnsBadOneTimeInFive) {
    // One in five over 1000 choices: 200, with a standard deviation of 13. The bounds lie three
    // deviations out; one in ten more or less (100 or 300) lies four or more beyond them.
    constexpr int kChoices = 1000, kFewest = 160, kMost = 240;
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::Tomato));
    int bad = 0;
    for (int i = 0; i < kChoices; ++i) {
        // Clears the last roll, so `isBed` below tells of this choice alone and the pear does not
        // fly into the can instead.
        allGood();
        // A wrong kind on purpose: three wanted pieces would shut the shelf and end the run after
        // three choices.
        ASSERT_TRUE(driver->tap("pear"));
        for (int frame = 0; frame < 14; ++frame) world().frame(0.1f);  // the longest frames: 1.4 s
        // A piece still in flight would make the next tap count for nothing and quietly lower the
        // number of rolls.
        ASSERT_TRUE(ToolBool::isFruitCanClick) << i;
        if (!tool("pear")->isBed) continue;
        ++bad;
        EXPECT_EQ(spriteOf(*piece("pear")), "Sprites/Fruits/Bad/pear");
    }
    EXPECT_GE(bad, kFewest);
    EXPECT_LE(bad, kMost);
}

TEST_F(VegetablesPanelTest, TheGuidePointsAtTheWantedKindEvenWhenItIsBad) {
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::grape));
    EXPECT_EQ(shelf()->getCorrectTransform(), piece("grape"));
    tool("grape")->SetBadFruit(true);
    // The target goes by kind alone: a bad piece of the wanted kind is not passed over for
    // another.
    EXPECT_EQ(shelf()->getCorrectTransform(), piece("grape"));
    EXPECT_EQ(spriteOf(*piece("grape")), "Sprites/Fruits/Bad/grape");
    tool("grape")->SetBadFruit(false);
    EXPECT_EQ(spriteOf(*piece("grape")), "Sprites/Fruits/grape");
}

TEST_F(VegetablesPanelTest, ThreeWantedPiecesHandThePurchaseToTheWeighingStationWhichKeepsThePanelLock) {
    ASSERT_NO_FATAL_FAILURE(openShelf(FruitType::cabbage));
    for (int i = 0; i < 3; ++i) {
        // A wanted piece that came back bad would go into the can and leave the cart one short.
        allGood();
        ASSERT_NO_FATAL_FAILURE(choose("cabbage"));
    }
    ASSERT_EQ(heardAt("Chooseright").size(), 1u);
    double right = heardAt("Chooseright")[0];
    // Counted from the sound, not from now, because choose() has already run on past it. The panel
    // must still be up 1.1 s after the sound and gone by 1.3 s.
    driver->advance(static_cast<float>(right + 1.1 - world().clock().time()));
    EXPECT_NE(world().findByName("VegetablesPanel(Clone)"), nullptr);  // the sparkle, then a second
    driver->advance(0.2f);
    EXPECT_EQ(world().findByName("VegetablesPanel(Clone)"), nullptr);
    eng::Node* station = world().findByName("TakeWeightPanel(Clone)");
    ASSERT_NE(station, nullptr);
    TakeWeightPanel* scalePanel = station->getComponent<TakeWeightPanel>();
    EXPECT_EQ(scalePanel->targetName, "daizhuangbaicai");
    EXPECT_EQ(spriteOf(*station->find("BagHolder/Bag")), "Sprites/Fruits/daizhuangbaicai");
    EXPECT_TRUE(ToolBool::isOpeningPanel);  // the station's lock holds while it is up
    // Entry 1 is the produce; listWanting() puts the drink first.
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);  // bought only at the scale
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

}  // namespace
}  // namespace game::test
