// The bakery: five steps of free options build a cake without a video, each step's row and tray
// timing, a video-unlocked option, the tapped options disabled, and the box and ribbon kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/departments/cake/cake_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/panels/department_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

// The tray's local x in view and out of view.
constexpr float kTrayInX = 400, kTrayOutX = 713;

using game::AdOutcome;

class CakePanelTest : public DepartmentTest {
protected:
    void SetUp() override {
        DepartmentTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(videos.start());
        ASSERT_NO_FATAL_FAILURE(openDepartment(
            GamePanel::CakePanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::CakePanel, 0, {}, false}}));
    }
    void TearDown() override {
        videos.stop();
        DepartmentTest::TearDown();
    }
    CakePanel* panel() { return DepartmentTest::panel<CakePanel>(); }
    eng::Node* row(int r) { return root->find("Tray/Row" + std::to_string(r)); }
    float trayX() { return root->find("Tray")->localPosition().x; }
    eng::Button* option(const std::string& path) { return root->find("Tray/" + path)->getComponent<eng::Button>(); }
    // Taps `name` of row `r` and waits for the step to end: the option placed, the tray back.
    void build(int r, const std::string& name, float stepSeconds) {
        ASSERT_TRUE(row(r)->activeSelf()) << r;
        ASSERT_TRUE(driver->tap(name));
        driver->advance(stepSeconds);
    }

    game::testing::RewardedVideos videos{driver};
};

TEST_F(CakePanelTest, AfterAStepTheTraySlidesOutTo713InEightTenthsAndBackTo400InEightTenths) {
    constexpr double kSlideSeconds = 0.8;
    ASSERT_TRUE(driver->tap("Bottom3"));
    struct Point {
        double at;
        float x;
    };
    std::vector<Point> path;
    for (double end = world().clock().time() + 3.5; world().clock().time() < end;) {
        driver->step();
        path.push_back({world().clock().time(), trayX()});
    }
    auto left = std::find_if(path.begin(), path.end(), [](const Point& p) { return p.x > kTrayInX; });
    ASSERT_NE(left, path.end()) << "the tray never moved";
    auto far = std::max_element(path.begin(), path.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    auto back = std::find_if(far, path.end(), [](const Point& p) { return p.x == kTrayInX; });
    ASSERT_NE(back, path.end()) << "the tray never came back";
    const double frame = driver->frameStep();
    EXPECT_NEAR(far->x, kTrayOutX, 1) << "out of view, and no farther";
    EXPECT_NEAR(far->at - (left->at - frame), kSlideSeconds, 2 * frame);
    EXPECT_NEAR(back->at - far->at, kSlideSeconds, 2 * frame);
    for (auto p = left; p != far; ++p) EXPECT_GE((p + 1)->x, p->x) << "out all the way";
    for (auto p = far; p != back; ++p) EXPECT_LE((p + 1)->x, p->x) << "back all the way";
}

TEST_F(CakePanelTest, AFreeCakeIsBuiltInFiveStepsWithoutAVideoAndKeepsItsBoxAndRibbon) {
    // No choice is wrong, so the wanted picture is "a cake", the list's own icon, on every opening.
    EXPECT_EQ(spriteOf(*root->find("WantedFrame/needBuyImage")), "Sprites/Cakes/Cake0");
    EXPECT_FLOAT_EQ(trayX(), kTrayInX);

    // The bottom: 1 s over to the table, 0.35 s into place, then the tray out and back with row 1.
    ASSERT_TRUE(driver->tap("Bottom3"));
    EXPECT_FALSE(ToolBool::isCakeCanClick);
    EXPECT_FALSE(option("Row0/Bottom3")->interactable);
    driver->advance(1.4f);
    ASSERT_NE(root->find("Table/Bottom3"), nullptr) << "on the table";
    EXPECT_TRUE(ToolBool::isCakeCanClick) << "taps open as the tray starts out";
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
    EXPECT_TRUE(row(0)->activeSelf());
    driver->advance(0.7f);  // the tray nearly out, still with its row
    EXPECT_GT(trayX(), kTrayOutX - 15);
    EXPECT_TRUE(row(0)->activeSelf());
    driver->advance(0.1f);  // out: the rows change hands
    EXPECT_FALSE(row(0)->activeSelf());
    EXPECT_TRUE(row(1)->activeSelf());
    EXPECT_LT(trayX(), kTrayOutX);
    driver->advance(0.85f);
    EXPECT_FLOAT_EQ(trayX(), kTrayInX);

    ASSERT_NO_FATAL_FAILURE(build(1, "Outside2", 3.1f));
    EXPECT_EQ(root->find("Table/Bottom3"), nullptr) << "the outside covers the bottom";
    ASSERT_NO_FATAL_FAILURE(build(2, "Top1", 3.1f));
    EXPECT_NE(root->find("Table/CakeUp/Top1"), nullptr);
    ASSERT_NO_FATAL_FAILURE(build(3, "Box2", 3.2f));
    EXPECT_EQ(root->find("Table/CakeUp/Top1"), nullptr);
    EXPECT_EQ(root->find("Table/Outside2"), nullptr);
    ASSERT_EQ(root->find("Table")->child(2), root->find("Table/Box2"));

    // The ribbon: the puff at 0.2 s, the bow on the lid and the cheer at 0.7 s, the report at 0.9 s
    // after the overlay's fade, the close at 1.4 s.
    ASSERT_TRUE(row(4)->activeSelf());
    size_t cheersBefore = heardAt("Chooseright").size();
    ASSERT_TRUE(driver->tap("Ribbon1"));
    double tapped = world().clock().time();
    auto at = [&](double t) { driver->advance(static_cast<float>(tapped + t - world().clock().time())); };
    at(0.65);
    EXPECT_FALSE(root->find("Table/BoxUp/Ribbon1")->activeSelf());
    at(0.75);
    EXPECT_TRUE(root->find("Table/BoxUp/Ribbon1")->activeSelf());
    EXPECT_EQ(heardAt("Chooseright").size(), cheersBefore + 1);
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
    at(0.95);
    EXPECT_EQ(heardAt("Chooseright").size(), cheersBefore + 2) << "the second when the overlay has faded in";
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    EXPECT_EQ(model->cakeBoxId, 2);
    EXPECT_EQ(model->cakeDaiId, 1);
    EXPECT_TRUE(root);
    at(1.45);
    EXPECT_FALSE(root);
    EXPECT_TRUE(videos.analyticsWith("cake").empty());
}

// The top stands on the cake's top, the frosted oval the outside draws from 66 to 114 units below
// its rect's top edge, not in the air above it: its bottom edge lies on the front half of that oval.
TEST_F(CakePanelTest, ThePlacedTopStandsOnTheCake) {
    for (const Screen& s : kDepartmentScreens) {
        for (const char* top : {"Top1", "Top3"}) {  // the free tops
            SCOPED_TRACE(std::string(top) + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
            videos.stop();
            restart(s.width, s.height);
            ASSERT_NO_FATAL_FAILURE(videos.start());
            ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::CakePanel, {{0, GamePanel::CakePanel, 0, {}, false}}));
            ASSERT_NO_FATAL_FAILURE(build(0, "Bottom0", 3.1f));
            ASSERT_NO_FATAL_FAILURE(build(1, "Outside2", 3.1f));
            ASSERT_NO_FATAL_FAILURE(build(2, top, 3.1f));
            const eng::Node& table = *root->find("Table");
            Box cake = boxIn(*root->find("Table/Outside2"), table);
            Box placed = boxIn(*root->find(std::string("Table/CakeUp/") + top), table);
            EXPECT_LE(placed.bottom, cake.top - 80) << "floats above the cake";
            EXPECT_GE(placed.bottom, cake.top - 114) << "sinks below its top";
        }
    }
}

TEST_F(CakePanelTest, APaidOptionIsPlacedOnlyAfterAWatchedVideo) {
    ASSERT_NO_FATAL_FAILURE(videos.noVideoReady());
    ASSERT_TRUE(driver->tap("Bottom1"));
    driver->step();
    EXPECT_TRUE(ToolBool::isCakeCanClick);
    EXPECT_FALSE(option("Row0/Bottom1")->interactable) << "stays disabled when no video was loaded";
    EXPECT_NE(root->find("Tray/Row0/Bottom1"), nullptr);

    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Closed));
    ASSERT_TRUE(driver->tap("Bottom2"));
    ASSERT_TRUE(videos.untilVideoClosed());
    driver->step();
    EXPECT_TRUE(option("Row0/Bottom2")->interactable) << "a closed video gives the option back";
    EXPECT_NE(root->find("Tray/Row0/Bottom2"), nullptr);
    EXPECT_TRUE(videos.handlersBackToBefore());

    ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
    ASSERT_TRUE(driver->tap("Bottom2"));
    ASSERT_TRUE(videos.untilVideoClosed());
    driver->advance(1.5f);
    EXPECT_NE(root->find("Table/Bottom2"), nullptr);
    EXPECT_TRUE(row(0)->activeSelf() || row(1)->activeSelf());
    EXPECT_EQ(videos.analyticsWith("cake"),
              (std::vector<std::string>{"showrewardad_cakead", "showrewardad_cakead", "showrewardad_cakead", "finish_cakead"}));
    EXPECT_TRUE(videos.handlersBackToBefore());
}

TEST_F(CakePanelTest, ATapWhileAStepRunsIsIgnoredButItsOptionIsDisabled) {
    ASSERT_TRUE(driver->tap("Bottom0"));
    driver->advance(0.3f);
    ASSERT_TRUE(driver->tap("Bottom3"));  // the bottom is still on its way
    driver->advance(1.2f);
    EXPECT_FALSE(option("Row0/Bottom3")->interactable);
    EXPECT_NE(root->find("Tray/Row0/Bottom3"), nullptr) << "not placed";
    EXPECT_NE(root->find("Table/Bottom0"), nullptr);
    EXPECT_EQ(heardAt("Chooseright").size(), 1u);
}

}  // namespace
}  // namespace game::test
