// The sticker album: owned stickers in colour, opened from the shop floor's sticker button or on
// the won sticker's page at the end of a visit, page turns and bounces, swipes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/rewards/sticket_swaper.h"
#include "game/rewards/stickers_panel.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

class StickersTest : public EndOfVisitTest {
protected:
    // The shop floor with `owned` stickers won once, the album opened by the sticker button.
    void openFromTheFloor(std::initializer_list<int> owned) {
        ASSERT_NO_FATAL_FAILURE(loadShop(BoughtList({GamePanel::DrinksPanel})));
        for (int i : owned) model->isHaveStickers[static_cast<size_t>(i)] = 1;
        ToolBool::isCanInstanceTheGamePanel = false;  // even during the opening the album opens
        ASSERT_TRUE(driver->tap("StickersButton"));
        driver->advance(0.4f);  // the sign's pulse, then the panel
        root = world().findByName("StickersPanel(Clone)");
        ASSERT_TRUE(root) << "the album did not open";
        driver->step();
    }
    StickersPanel* album() { return panel<StickersPanel>(); }
    float stripX() { return album()->panelHolder->localPosition().x; }
    bool inColour(int i) { return album()->images[static_cast<size_t>(i)]->color == eng::Color::white(); }
    // The strip's lowest and highest x over `seconds`.
    std::pair<float, float> stripRange(float seconds) {
        float low = stripX(), high = stripX();
        for (double end = world().clock().time() + seconds; world().clock().time() < end - 1e-6; driver->step()) {
            low = std::min(low, stripX());
            high = std::max(high, stripX());
        }
        return {low, high};
    }
};

TEST_F(StickersTest, OwnedStickersAreInFullColourAndTheOthersKeepTheirFadedLook) {
    ASSERT_NO_FATAL_FAILURE(openFromTheFloor({0, 4}));
    ASSERT_EQ(album()->images.size(), 9u);
    for (int i = 0; i < kStickerCount; ++i) EXPECT_EQ(inColour(i), i == 0 || i == 4) << "sticker " << i;
    EXPECT_LT(album()->images[1]->color.a, 1.0f);
    capture("7-album-owning-0-and-4");
    eng::test::Rgb star = pixelAt(album()->images[0]->node());
    eng::test::Rgb heart = pixelAt(album()->images[1]->node());
    EXPECT_TRUE(star.r > 220 && star.g > 140 && star.b < 90) << "the owned star is bright yellow: " << star;
    EXPECT_LT(heart.r - heart.g, 60) << "the heart not owned is faded: " << heart;

    // Opened from the floor, the close button goes back to the floor.
    ASSERT_TRUE(tapNode(node("CloseButton")));
    driver->step();
    EXPECT_FALSE(root);
    EXPECT_TRUE(world().findByName("GameControler"));
}

TEST_F(StickersTest, AtTheEndOfAVisitTheAlbumOpensOnTheWonPageShakesItAndLeavesForTheTitle) {
    struct Case {
        int medal;
        float page;
    };
    for (const Case& c : {Case{1, 0}, Case{4, -1112}, Case{7, -2224}}) {
        SCOPED_TRACE("medal " + std::to_string(c.medal));
        restart();
        ASSERT_NO_FATAL_FAILURE(loadShop(BoughtList({GamePanel::DrinksPanel})));
        model->isHaveStickers[static_cast<size_t>(c.medal)] = 1;
        BasePanel* opened = world().findComponent<GameControler>()->OpenPanel(GamePanel::StickersPanel);
        ASSERT_NE(opened, nullptr);
        root = &opened->node();
        album()->OnFinalyClick(c.medal);  // as egg smashing calls it, before the album's first frame
        EXPECT_EQ(stripX(), c.page);
        eng::Node* won = &album()->images[static_cast<size_t>(c.medal)]->node();
        driver->step();
        EXPECT_TRUE(inColour(c.medal));
        driver->advance(0.15f);
        EXPECT_FALSE(eng::tween::isTweening(won)) << "the fade-in comes first";
        driver->advance(0.1f);
        EXPECT_TRUE(eng::tween::isTweening(won)) << "then the sticker shakes";
        driver->advance(0.3f);
        EXPECT_NEAR(won->localScale().x, 1, 1e-3);

        int asked = -1;
        world().setSceneBuilder([&asked](eng::World&, int index) {
            asked = index;
            return true;
        });
        ASSERT_TRUE(tapNode(node("CloseButton")));
        driver->step();
        EXPECT_EQ(asked, 1) << "the close button leaves for the title";
    }
}

TEST_F(StickersTest, ThePageButtonsTurnPagesBounceAtTheEndsAndWaitForAMovingStrip) {
    ASSERT_NO_FATAL_FAILURE(openFromTheFloor({}));
    auto [low, high] = (tapNode(node("leftButton")), stripRange(0.85f));
    EXPECT_NEAR(high, 500, 1) << "a bounce off the first page";
    EXPECT_NEAR(low, 0, 1e-3);
    EXPECT_EQ(stripX(), 0);

    ASSERT_TRUE(tapNode(node("rightButton")));
    driver->advance(0.3f);
    ASSERT_TRUE(tapNode(node("rightButton")));  // while the strip moves: ignored
    driver->advance(0.6f);
    EXPECT_EQ(stripX(), -1112);
    ASSERT_TRUE(tapNode(node("rightButton")));
    driver->advance(0.85f);
    EXPECT_EQ(stripX(), -2224);
    std::tie(low, high) = (tapNode(node("rightButton")), stripRange(0.85f));
    EXPECT_NEAR(low, -2724, 1) << "a bounce off the last page";
    EXPECT_EQ(stripX(), -2224);
    ASSERT_TRUE(tapNode(node("leftButton")));
    driver->advance(0.85f);
    EXPECT_EQ(stripX(), -1112);
}

// One frame of a strip's motion: the seconds since the tap, and the strip's x.
struct StripPoint {
    double at;
    float x;
};

TEST_F(StickersTest, APageTurnGoesStraightToItsPageInEightTenthsAndABounceTurnsAtHalfWayAndComesBack) {
    struct Case {
        const char* what;
        const char* button;
        float from, to;    // the strip's x before and after
        float turnAt;      // where a bounce turns back; none when it equals `to`
    };
    const Case cases[] = {
        {"next page", "rightButton", 0, -1112, -1112},
        {"next page again", "rightButton", -1112, -2224, -2224},
        {"previous page", "leftButton", -2224, -1112, -1112},
        {"bounce off the last page", "rightButton", -2224, -2224, -2724},
        {"bounce off the first page", "leftButton", 0, 0, 500},
    };
    constexpr double kTurnSeconds = 0.8, kBounceHalf = 0.4;
    ASSERT_NO_FATAL_FAILURE(openFromTheFloor({}));
    const double frame = driver->frameStep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        album()->panelHolder->setLocalPosition({c.from, 0, 0});
        driver->step();
        ASSERT_TRUE(tapNode(node(c.button)));
        const double tapped = world().clock().time();
        std::vector<StripPoint> path;
        while (world().clock().time() < tapped + kTurnSeconds + 0.2) {
            driver->step();
            path.push_back({world().clock().time() - tapped, stripX()});
        }
        const bool bounce = c.turnAt != c.to;
        // Farthest from the start, and when.
        const StripPoint* far = &path.front();
        for (const StripPoint& p : path)
            if (std::abs(p.x - c.from) > std::abs(far->x - c.from)) far = &p;
        EXPECT_NEAR(far->x, c.turnAt, 1) << "never beyond where it turns";
        if (bounce) {
            EXPECT_NEAR(far->at, kBounceHalf, 2 * frame);
        }
        // Towards the turn and back, every frame; still on the way until the end, then there.
        for (size_t i = 1; i < path.size(); ++i) {
            const float step = path[i].x - path[i - 1].x, towards = c.turnAt - c.from;
            const bool outward = path[i].at <= far->at + 1e-9;
            EXPECT_GE((outward ? step : -step) * towards, -1e-3f) << "at " << path[i].at;
            if (path[i].at < kTurnSeconds - 2 * frame) {
                EXPECT_NE(path[i].x, c.to) << "at " << path[i].at;
            } else if (path[i].at > kTurnSeconds + frame) {
                EXPECT_EQ(path[i].x, c.to) << "at " << path[i].at;
            }
        }
    }
}

TEST(StickerSwipe, APullOfMoreThan150UnitsTurnsOnePageAndNoSwipeLeavesTheAlbum) {
    struct Case {
        float before, released, settles;
    };
    const Case cases[] = {
        {0, -150, 0},          // 150 units: not enough
        {0, -151, -1112},      // 151 units: the next page
        {-1112, -962, -1112},  // pulled right by 150: the page itself
        {-1112, -961, 0},      // pulled right by 151: the previous page
        {-600, -1200, -1112},  // starts mid-way: counts from the page at -1112, so 88 units stay
        {-600, -1300, -2224},  // and 188 units turn
        {0, 400, 0},           // beyond the first page
        {-2224, -3000, -2224}, // beyond the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.released));
        EXPECT_EQ(SticketSwaper::SettleX(c.before, c.released), c.settles);
    }
}

// A swipe is measured in layout units on every screen: 120 units stay, 200 units turn a page.
TEST_F(StickersTest, TheStripFollowsTheFingerOneToOneOnEveryScreen) {
    for (const Screen& screen : kDepartmentScreens) {
        for (float units : {-120.0f, -200.0f}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " + std::to_string(units));
            restart(screen.width, screen.height);
            ASSERT_NO_FATAL_FAILURE(openFromTheFloor({}));
            float pixelsPerUnit = world().camera().screenHeight() / 1080.0f;
            eng::ScreenPoint from = driver->screenPositionOf(album()->images[1]->node());
            driver->dragAt(from, {units * pixelsPerUnit, 0}, 0.3f);
            driver->advance(0.6f);
            EXPECT_EQ(stripX(), units < -150 ? -1112 : 0);
        }
    }
}

}  // namespace
}  // namespace game::test
