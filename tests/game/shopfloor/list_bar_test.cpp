// The shopping list bar in the main scene: building the icons, scrolling and dragging the strip
// within its limits, ticking bought items, the all-bought call, and the two guiding motions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/resources/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/item_catalog.h"
#include "game/shopfloor/direction_ui_controler.h"
#include "game/shopfloor/horizontal_swap.h"
#include "game/shopfloor/need_to_buy_button.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

// The strip's local x when the bar opens, which is also its highest x. Scrolling towards later
// entries lowers x from here, so expected positions below are written as kStart minus a distance.
constexpr float kStart = 1020;

// Seven entries of different departments whose list icons all exist.
const std::vector<NeedToBuy> kSeven = {
    {0, GamePanel::VegetablesPanel, 0, {}, false}, {1, GamePanel::DrinksPanel, 3, {}, false},
    {2, GamePanel::CommodityPanel, 5, {}, false},  {3, GamePanel::ToysPanel, 4, {}, false},
    {4, GamePanel::ClothesPanel, 0, {}, false},    {5, GamePanel::SugarPanel, 1, {}, false},
    {6, GamePanel::FishPanel, 0, {}, false},
};

// Copies the first n entries, so a test may change its list without touching kSeven. n must not
// exceed 7, as the end iterator is not checked.
std::vector<NeedToBuy> firstOf(size_t n) { return {kSeven.begin(), kSeven.begin() + static_cast<long>(n)}; }

// The helpers rely on the prefab's child order: 0 and 1 are the left and right strip arrows, 2 is
// the mirrored walk arrow and 3 the walk-right arrow. Inside the strip each slot's first child is
// the icon, and the icon's first child is its tick.
class ListBarTest : public ShopFloorTest {
protected:
    // A fresh bar under the canvas, built (its first frame run) from `list` as the visit's list.
    void openBar(const std::vector<NeedToBuy>& list) {
        // Some tests open several bars in a row. The old one has to go first, or two bars would
        // lie over each other under the canvas.
        if (eng::Node* old = root.get()) old->destroy();
        // The list must be in the Model before the step below, because the bar builds its slots
        // from it in that frame.
        world().findComponent<Model>()->needToBuy = list;
        root = eng::instantiate(world(), "UI/DrrectionUI", driver->node("Canvas"));
        ASSERT_TRUE(root.get());
        driver->step();
    }

    DirectionUIControler& bar() { return *root->getComponent<DirectionUIControler>(); }
    eng::Node& child(int i) { return *root->child(static_cast<size_t>(i)); }
    eng::Node& strip() { return *root->find("ItemView/ItemOffset/ItemHolder"); }
    float stripX() { return strip().localPosition().x; }
    void placeStrip(float x) { strip().setLocalPosition({x, 0, 0}); }
    eng::Image& stripArrow(int i) { return *child(i).getComponent<eng::Image>(); }
    void tapNode(eng::Node& n) { driver->tapAt(driver->screenPositionOf(n)); }

    // The departments of the slots in strip order.
    std::vector<GamePanel> order() {
        // Read from the buttons and not from the list, so it shows how purchases have reordered
        // the slots.
        std::vector<GamePanel> panels;
        for (size_t i = 0; i < strip().childCount(); ++i)
            panels.push_back(strip().child(i)->child(0)->getComponent<NeedToBuyButton>()->thisNeedToBuy.needBuyPanel);
        return panels;
    }
    // Looks an icon up by department because a purchase moves slots, so an index would soon point
    // at another entry. The first match wins, which is enough while each list names a department
    // once. A missing icon throws with the department's name instead of returning null.
    eng::Node& icon(GamePanel panel) {
        for (size_t i = 0; i < strip().childCount(); ++i) {
            eng::Node* n = strip().child(i)->child(0);
            if (n->getComponent<NeedToBuyButton>()->thisNeedToBuy.needBuyPanel == panel) return *n;
        }
        throw std::runtime_error("no icon for " + GamePanelName(panel));
    }
    // The tick is present from the start with alpha 0; buying the entry raises it to 1.
    eng::FadeGroup& tick(GamePanel panel) { return *icon(panel).child(0)->getComponent<eng::FadeGroup>(); }

    // Steps frame by frame until the walk-right arrow starts to wobble; the seconds it took, or -1.
    float secondsUntilWobble(float limit) {
        // Measured on the game clock and checked after each step, so the result is exact to one
        // frame. The arrow must be at rest when this is called, or a wobble still under way would
        // count as the next one.
        double start = world().clock().time();
        while (world().clock().time() - start < limit) {
            driver->step();
            if (eng::tween::isTweening(&child(3))) return static_cast<float>(world().clock().time() - start);
        }
        return -1;
    }

    // After the opening, with the panels it left open taken away so that nothing covers the bar.
    void openBarOnTheFreeFloor(const std::vector<NeedToBuy>& list) {
        // The opening has to finish before the panels are removed, since it is what opens them.
        playOpening();
        eng::Node* holder = driver->node("Canvas/panelHolder");
        for (size_t i = 0; i < holder->childCount(); ++i) holder->child(i)->destroy();
        openBar(list);
        // Walk taps need this flag set. The tests see a walk begin by it turning false, so it must
        // be true beforehand.
        ASSERT_TRUE(ToolBool::isCanHandle);
    }

    eng::Handle<eng::Node> root;
};

TEST_F(ListBarTest, TheStripIsBuiltForTheListAndItsLimitsFollowTheLength) {
    for (size_t n : {5u, 6u, 7u}) {
        openBar(firstOf(n));
        SCOPED_TRACE(std::to_string(n) + " entries");
        EXPECT_EQ(bar().maxPosition, kStart);
        // Three entries need no scrolling and each further one adds a slot's width of 250.22. Five
        // entries give 1020 - 500.44 = 519.56, seven give 1020 - 1000.88 = 19.12.
        EXPECT_EQ(bar().minPosition, kStart - 250.22f * static_cast<float>(n - 3));
        EXPECT_EQ(stripX(), kStart);
        ASSERT_EQ(strip().childCount(), n);  // the slots beyond the list are gone
        ASSERT_EQ(bar().needBuys.size(), n);
        for (size_t j = 0; j < bar().images.size(); ++j) {
            eng::Image* image = bar().images[j].get();
            // The images array may be longer than the list; handles of the removed slots read as
            // null.
            if (j >= n) {
                EXPECT_EQ(image, nullptr) << "slot " << j;
                continue;
            }
            ASSERT_TRUE(image && image->sprite) << "slot " << j;
            EXPECT_EQ(image->sprite->resourcePath(),
                      "Sprites/" + *ItemCatalog::ListIconPath(kSeven[j].needBuyPanel, kSeven[j].needBuyId));
            EXPECT_EQ(image->node().getComponent<eng::RectSize>()->size, image->sprite->nativeSize());
            // Entry j, its image, its button and its slot share one index as long as every icon
            // exists and nothing is bought.
            EXPECT_EQ(bar().needBuys[j].get(), image->node().getComponent<NeedToBuyButton>());
            EXPECT_EQ(strip().child(j), image->node().parent());
        }
    }
}

TEST_F(ListBarTest, AnIconWithoutASpriteLosesItsSlotButItsEntryStillCountsTowardsEverythingBought) {
    // The hub forwards everything bought to UIControler, which starts the checkout's delayed call.
    const std::vector<GamePanel> shown = {GamePanel::VegetablesPanel, GamePanel::DrinksPanel, GamePanel::ToysPanel,
                                          GamePanel::ClothesPanel};
    // Both orders are tried because the last purchase must complete the list whether or not that
    // entry has an icon to tick.
    for (bool hiddenLast : {false, true}) {
        SCOPED_TRACE(hiddenLast ? "the entry without an icon bought last" : "bought first");
        std::vector<NeedToBuy> list = firstOf(5);
        list[2] = {2, GamePanel::CakePanel, 9, {}, false};  // "Cakes/Cake9" does not exist
        openBar(list);
        EXPECT_TRUE(driver->logged("DirectionUIControler: no list icon \"Sprites/Cakes/Cake9\""));
        EXPECT_EQ(strip().childCount(), 4u);
        EXPECT_EQ(order(), shown);
        // The entry keeps its place in needBuys with an empty handle, so later entries keep their
        // indices though the strip has one slot fewer.
        EXPECT_EQ(bar().needBuys[2].get(), nullptr);

        // The count is taken before the purchases and no frame runs in between, so a difference
        // can come from these calls alone.
        size_t before = world().routines().count();
        std::vector<GamePanel> purchases = shown;
        purchases.insert(hiddenLast ? purchases.end() : purchases.begin(), GamePanel::CakePanel);
        // Buys four of the five entries. With the cake first, this also shows that an entry
        // without an icon can be bought without ending the list early.
        for (size_t i = 0; i + 1 < purchases.size(); ++i) bar().ShowSucceedBuyPanel(purchases[i]);
        EXPECT_EQ(world().routines().count(), before) << "one entry is still to buy";
        bar().ShowSucceedBuyPanel(purchases.back());
        EXPECT_EQ(world().routines().count(), before + 1) << "everything is bought";
        EXPECT_EQ(strip().childCount(), 4u);
    }
}

TEST_F(ListBarTest, FiveEntriesScrollTwoStepsAndAThirdTapLeavesTheStripStill) {
    openBar(firstOf(5));
    // Gives the arrows time to fade to the state that fits the starting position.
    driver->advance(1.0f);
    eng::Image& left = stripArrow(0);
    eng::Image& right = stripArrow(1);
    EXPECT_FALSE(left.takesTaps);  // at the start the strip is at its highest x
    EXPECT_LT(left.alpha(), 0.05f);
    EXPECT_TRUE(right.takesTaps);
    EXPECT_EQ(right.alpha(), 1.0f);

    // Five entries leave a range of two slot widths, so two steps reach the lowest x.
    const float step = bar().moveOffect;
    tapNode(child(1));
    tapNode(child(1));  // still shaking: ignored
    driver->advance(0.6f);
    // One step for two taps: had the second been taken, the strip would already be at its lowest
    // x.
    EXPECT_FLOAT_EQ(stripX(), kStart - step);
    EXPECT_TRUE(left.takesTaps);
    EXPECT_TRUE(right.takesTaps);

    tapNode(child(1));
    driver->advance(1.0f);
    EXPECT_NEAR(stripX(), kStart - 2 * step, 1e-3);
    EXPECT_FALSE(right.takesTaps);
    EXPECT_LT(right.alpha(), 0.05f);
    EXPECT_GT(left.alpha(), 0.95f);

    tapNode(child(1));  // hidden: the tap misses it
    EXPECT_FALSE(eng::tween::isTweening(&child(1)));
    driver->advance(0.6f);
    EXPECT_NEAR(stripX(), kStart - 2 * step, 1e-3);

    // The way back works from the limit, and one step is enough to bring the right arrow back.
    tapNode(child(0));
    driver->advance(0.6f);
    EXPECT_FLOAT_EQ(stripX(), kStart - step);
    EXPECT_TRUE(right.takesTaps);
}

// Checks both sides of the threshold. With seven entries the lowest x is 19.12, so the right arrow
// is hidden at 20.02 and shown at 20.32; the left arrow is hidden at 1019.1 and shown at 1018.8.
TEST_F(ListBarTest, TheStripArrowsHideWithinOneUnitOfTheirLimits) {
    openBar(firstOf(7));
    struct Case {
        const char* what;
        int arrow;
        float limitOffset;  // from the limit towards the middle of the range
        bool atMin;
    };
    const Case cases[] = {{"right arrow near min", 1, 0.9f, true},
                          {"left arrow near max", 0, 0.9f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float limit = c.atMin ? bar().minPosition : bar().maxPosition;
        // The sign that leads from the limit into the range: up from the minimum, down from the
        // maximum.
        float inward = c.atMin ? 1.0f : -1.0f;
        eng::Image& arrow = stripArrow(c.arrow);
        placeStrip(limit + inward * c.limitOffset);
        driver->advance(1.0f);
        EXPECT_FALSE(arrow.takesTaps);
        EXPECT_LT(arrow.alpha(), 0.05f);
        placeStrip(limit + inward * 1.2f);
        driver->advance(0.6f);
        EXPECT_TRUE(arrow.takesTaps);
        EXPECT_EQ(arrow.alpha(), 1.0f);
        // x is 520 here, far from both limits, so each case starts with both arrows shown.
        placeStrip(bar().maxPosition - 500);  // back in the middle for the next case
        driver->advance(0.6f);
    }
}

// The strip's drags on every screen shape: it follows the finger in layout units, 1080 to the screen's
// height, so it stays under the finger however many pixels the screen has.
class StripDragTest : public ListBarTest, public ::testing::WithParamInterface<eng::test::ScreenShape> {
protected:
    // The shape is set before the base SetUp runs, so that the scene's setup already sees it.
    void SetUp() override {
        screen = GetParam();
        ListBarTest::SetUp();
    }
    // Screen points as layout units, worked out from the screen's height alone.
    float layout(float points) const { return points * 1080.0f / static_cast<float>(screen.height); }
};

TEST_P(StripDragTest, DraggingTheStripFollowsTheFingerAndStopsAtBothLimits) {
    openBar(firstOf(7));
    eng::Node& view = *root->find("ItemView");  // whatever slot is in the middle of the view
    HorizontalSwap& swap = *strip().getComponent<HorizontalSwap>();
    // Equal limits mean the swap has not yet taken the bar's range; the first drag below copies
    // it, after the bar was built and its length is known.
    EXPECT_EQ(swap.minPosX, swap.maxPosX);  // nothing copied before the first drag

    driver->dragAt(driver->screenPositionOf(view), {-300, 0}, 0.5f);
    EXPECT_EQ(swap.minPosX, bar().minPosition);
    EXPECT_EQ(swap.maxPosX, bar().maxPosition);
    // Less the few points before the drag began.
    EXPECT_LE(stripX(), kStart - layout(250));
    // At 1080 high the strip must end between 720 and 770: it may lag by up to 50 points, but may
    // not run ahead of the finger.
    EXPECT_GE(stripX(), kStart - layout(300));
    EXPECT_EQ(strip().localPosition().y, 0);

    struct Case {
        const char* what;
        float dx;
        float expected;
    };
    // At 1080 high, 2000 points are about twice the strip's range of 1000.88, so the drag
    // overshoots and the strip must rest exactly on the limit.
    const Case cases[] = {{"far left", -2000, bar().minPosition}, {"far right", 2000, bar().maxPosition}};
    for (const Case& c : cases) {
        driver->dragAt(driver->screenPositionOf(view), {c.dx, 0}, 0.5f);
        EXPECT_EQ(stripX(), c.expected) << c.what;
        // A strip that kept gliding after the release would have left the limit by now.
        driver->advance(0.1f);
        EXPECT_EQ(stripX(), c.expected) << c.what << ": no inertia";
    }
}

TEST_P(StripDragTest, TheStripStaysUnderTheFingerPixelForPixel) {
    openBar(firstOf(7));
    eng::Node& view = *root->find("ItemView");
    eng::Node& firstSlot = *strip().child(0);
    // The left drag comes first because the strip starts at its highest x and could not follow a
    // drag to the right. The 120 points back then fit into the room that the first drag made.
    for (float dx : {-300.0f, 120.0f}) {
        SCOPED_TRACE(dx);
        float startX = stripX();
        eng::ScreenPoint slotOnScreen = driver->screenPositionOf(firstSlot);
        dragBeyondTheThreshold(driver->screenPositionOf(view), {dx, 0});
        // The tolerance is tight here, unlike in the test above, because this helper's distance
        // counts from beyond the drag threshold.
        EXPECT_NEAR(stripX() - startX, layout(dx), 0.05f);
        EXPECT_NEAR(driver->screenPositionOf(firstSlot).x - slotOnScreen.x, dx, 0.05f)
            << "moved as far as the finger on screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StripDragTest, ::testing::ValuesIn(eng::test::kScreenShapes),
                         eng::test::screenParamName);

TEST_F(ListBarTest, ABoughtItemIsTickedMovedLastAndItsIconTakesNoMoreTaps) {
    openBar(firstOf(7));
    // The lowest x brings the row's end into view, where the bought slot will land and be tapped.
    placeStrip(bar().minPosition);
    bar().ShowSucceedBuyPanel(GamePanel::DrinksPanel);
    EXPECT_EQ(order(), (std::vector<GamePanel>{GamePanel::VegetablesPanel, GamePanel::CommodityPanel,
                                               GamePanel::ToysPanel, GamePanel::ClothesPanel, GamePanel::SugarPanel,
                                               GamePanel::FishPanel, GamePanel::DrinksPanel}));
    eng::FadeGroup& shown = tick(GamePanel::DrinksPanel);
    EXPECT_EQ(shown.alpha, 1.0f);
    // Blocking input without being interactable makes the tick swallow the tap, so it does not
    // reach the icon's button underneath.
    EXPECT_TRUE(shown.blocksInput);
    EXPECT_FALSE(shown.interactable);
    EXPECT_EQ(tick(GamePanel::FishPanel).alpha, 0.0f);

    // The child order changes at once, but the slots need time to slide to their places. Slot i
    // rests at i times moveOffect, so the seventh is at 6 steps.
    driver->advance(0.6f);
    EXPECT_NEAR(icon(GamePanel::DrinksPanel).parent()->localPosition().x, 6 * bar().moveOffect, 0.01f)
        << "drawn in the last place of the row";
    EXPECT_NEAR(icon(GamePanel::FishPanel).parent()->localPosition().x, 5 * bar().moveOffect, 0.01f);
    tapNode(icon(GamePanel::DrinksPanel));  // last slot, in view at the lowest x: the tick takes the tap
    EXPECT_FALSE(eng::tween::isTweening(&icon(GamePanel::DrinksPanel)));
    // The counter-check: an unbought icon next to it does answer, so the silent tap above was not
    // simply a miss.
    tapNode(icon(GamePanel::FishPanel));
    EXPECT_TRUE(eng::tween::isTweening(&icon(GamePanel::FishPanel)));

    bar().OnCompletePanelRecoverToBefore();
    EXPECT_EQ(stripX(), kStart);  // at once
}

TEST_F(ListBarTest, TheLastTickTellsTheHubOnceInTheSameFrame) {
    // The hub forwards to UIControler, which starts the checkout's delayed call: one routine a call.
    openBar(firstOf(5));
    // Returns how many routines one purchase started. No frame is stepped, so a call put off to
    // the next frame would show as 0.
    auto routinesAfterBuying = [&](GamePanel panel) {
        size_t before = world().routines().count();
        bar().ShowSucceedBuyPanel(panel);
        return world().routines().count() - before;
    };
    // The cake is not among the first five entries, so buying it must neither tick a slot nor
    // count as a purchase.
    EXPECT_EQ(routinesAfterBuying(GamePanel::CakePanel), 0u) << "not on the list";
    EXPECT_EQ(tick(GamePanel::VegetablesPanel).alpha, 0.0f);
    // The first four purchases leave the list open; the fifth, below, completes it and starts
    // exactly one routine.
    for (size_t j = 0; j + 1 < 5; ++j)
        EXPECT_EQ(routinesAfterBuying(kSeven[j].needBuyPanel), 0u) << GamePanelName(kSeven[j].needBuyPanel);
    EXPECT_EQ(routinesAfterBuying(kSeven[4].needBuyPanel), 1u);
}

TEST_F(ListBarTest, TheWalkArrowsWobbleEveryFourSecondsWithoutATouch) {
    openBar(firstOf(5));
    // The limit of 6 s leaves room beyond the expected 4 s, so a late wobble is reported with its
    // time and not as -1.
    float first = secondsUntilWobble(6);
    EXPECT_GE(first, 4.0f);
    EXPECT_LE(first, 4.1f);

    // The mirrored arrow keeps its mirror through the wobble and ends where it began.
    float widest = 0, narrowest = 2;
    // Starts in the frame where the wobble was seen and outlasts it. The mirrored arrow rests at x
    // scale -1, so it should swing between about -0.9 and -1.1; a tween towards a positive scale
    // would flip it.
    for (int i = 0; i < 30; ++i) {
        driver->step();
        eng::Vec3 s = child(2).localScale();
        EXPECT_LT(s.x, 0);
        widest = std::max(widest, -s.x);
        narrowest = std::min(narrowest, -s.x);
    }
    EXPECT_NEAR(widest, 1.1f, 0.02f);
    EXPECT_NEAR(narrowest, 0.9f, 0.02f);
    EXPECT_FALSE(eng::tween::isTweening(&child(2)));
    EXPECT_FLOAT_EQ(child(2).localScale().x, -1);
    EXPECT_FLOAT_EQ(child(2).localScale().y, 1);
    EXPECT_FLOAT_EQ(child(3).localScale().x, 1);

    // Adds the 30 frames already stepped above, so the interval runs from the start of one wobble
    // to the start of the next.
    float again = secondsUntilWobble(6) + 30 * driver->frameStep();
    EXPECT_NEAR(again, 4.0f, 0.1f);
}

TEST_F(ListBarTest, AHeldFingerStopsTheWobbleTimerUntilItLifts) {
    openBar(firstOf(5));
    // Three of the four seconds pass before the press. The release must start a full 4 s again; a
    // timer that merely paused would wobble after about 1 s.
    driver->advance(3.0f);
    eng::ScreenPoint onTheBar = driver->screenPositionOf(*root.get()) + eng::ScreenPoint{-400, 100};  // the shelf, no button
    world().pointer().down(onTheBar);
    EXPECT_EQ(secondsUntilWobble(6), -1);
    world().pointer().up(onTheBar);
    float afterRelease = secondsUntilWobble(6);
    EXPECT_GE(afterRelease, 4.0f);
    EXPECT_LE(afterRelease, 4.1f);
}

TEST_F(ListBarTest, TheFirstSlotPulsesAndThePulseMovesOnWhenItIsBought) {
    openBar(firstOf(5));
    eng::Node& first = icon(GamePanel::VegetablesPanel);
    // Half a second into the cycle is the peak of 1.15, and a full second is the low of 0.83. The
    // other icons stay at 1.
    driver->advance(0.5f);
    EXPECT_NEAR(first.localScale().x, 1.15f, 0.02f);
    driver->advance(0.5f);
    EXPECT_NEAR(first.localScale().x, 0.83f, 0.02f);
    EXPECT_FLOAT_EQ(icon(GamePanel::DrinksPanel).localScale().x, 1);

    bar().ShowSucceedBuyPanel(GamePanel::VegetablesPanel);
    driver->advance(1.1f);  // the cycle under way ends on the old first icon
    // Whatever scale the bought icon ends on must then stay the same in every frame, which shows
    // that its pulse is over.
    float kept = first.localScale().x;
    float lowest = 2, highest = 0;
    // Long enough to catch both extremes of the new first icon, whatever phase its pulse is in.
    // The starting values 2 and 0 lie outside the pulse's range, so the first sample replaces
    // both.
    for (int i = 0; i < 120; ++i) {
        driver->step();
        float s = icon(GamePanel::DrinksPanel).localScale().x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        EXPECT_EQ(first.localScale().x, kept);
    }
    EXPECT_NEAR(highest, 1.15f, 0.02f);
    EXPECT_NEAR(lowest, 0.83f, 0.02f);
}

TEST_F(ListBarTest, AnIconSendsTheShopperAndATapDuringTheWalkOnlyPulses) {
    // The opening's panels would cover the bar and the walk would be refused, so this test needs
    // the free floor.
    openBarOnTheFreeFloor(firstOf(5));
    const float target = 503;  // the drinks' floor x
    // The walk runs at constant speed, so half this time is the middle of the walk, when the
    // second icon is tapped.
    const float walkSeconds = std::abs(floorX() - target) / Walk::kSpeed;
    tapNode(icon(GamePanel::DrinksPanel));
    EXPECT_TRUE(eng::tween::isTweening(&icon(GamePanel::DrinksPanel)));
    EXPECT_FALSE(ToolBool::isCanHandle);  // the shopper took the walk

    driver->advance(walkSeconds / 2);
    tapNode(icon(GamePanel::CommodityPanel));
    EXPECT_TRUE(eng::tween::isTweening(&icon(GamePanel::CommodityPanel)));
    driver->advance(walkSeconds / 2 + 0.1f);
    // The floor still ends at the drinks, so the tap on the commodity icon changed no destination
    // and queued no second walk.
    EXPECT_EQ(floorX(), target);
}

TEST_F(ListBarTest, TheWalkArrowsShakeAndWalkTheShopperAndATapWhileShakingIsIgnored) {
    openBarOnTheFreeFloor(firstOf(5));
    const float start = floorX();
    struct Case {
        int arrow;
        float expected;
    };
    // The order matters: the right arrow moves the floor one step down in x, and the left arrow
    // then brings it back to the start.
    const Case cases[] = {{3, start - Walk::kStepDistance}, {2, start}};
    for (const Case& c : cases) {
        SCOPED_TRACE("arrow " + std::to_string(c.arrow));
        // Taken before the tap, because the mirrored arrow's resting x scale is negative and the
        // shake must return to it, not to 1.
        eng::Vec3 resting = child(c.arrow).localScale();
        tapNode(child(c.arrow));
        EXPECT_TRUE(eng::tween::isTweening(&child(c.arrow)));
        tapNode(child(c.arrow));
        // Outlasts one step. A second step begun by the extra tap would show in the floor's x.
        driver->advance(Walk::kStepSeconds + 0.2f);
        EXPECT_FLOAT_EQ(floorX(), c.expected);  // one step for the two taps
        EXPECT_EQ(child(c.arrow).localScale(), resting);
    }
}

}  // namespace
}  // namespace game::test
