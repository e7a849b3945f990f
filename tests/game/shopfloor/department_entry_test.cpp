// Department signs and panel creation: refusals, the lock, the duplicate check, the screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/tap_area.h"
#include "game/core/department_facts.h"
#include "game/core/model.h"
#include "game/panels/base_panel.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

// Checks when a department panel may be created, which template it uses, and how the shop floor's
// buttons behave around it. Most tests call UIControler::InitTheGamePanel directly, where a null
// result means refusal, and tell the kinds of refusal apart by the shopper's last animation, the
// log and the "(Clone)" nodes. The outcome hangs on two shared flags in ToolBool and on the
// shopping list in Model, so each must be set before the call. The last test scrolls the floor on
// several screen shapes and measures tap areas.
TEST(ScreenShape, TheCanvasShapeDecidesTheTabletLayoutsAndPortraitShowsThem) {
    struct Case {
        int width, height;
        bool tablet;
    };
    // The limit lies between 1600x1080 (1.48 to 1, tablet) and 1700x1080 (1.57 to 1, not).
    // Portrait falls below it, as 1080x1920 is 0.56 to 1, and a screen of no size does not count
    // as a tablet.
    for (Case c : {Case{1920, 1080, false}, Case{1080, 1920, true}, Case{2400, 1080, false},
                   Case{3440, 1440, false}, Case{1600, 1080, true}, Case{1700, 1080, false},
                   Case{2048, 1536, true}, Case{1536, 2048, true}, Case{1024, 768, true}, Case{0, 0, false}})
        EXPECT_EQ(UIControler::IsTabletShape(c.width, c.height), c.tablet) << c.width << "x" << c.height;
}

class DepartmentEntryTest : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        driver->advance(6.0f);  // the shopper stands in front, before the cart is chosen
        NeedToBuy drinks;
        drinks.needBuyPanel = GamePanel::DrinksPanel;
        NeedToBuy cake;
        cake.needBuyPanel = GamePanel::CakePanel;
        // The list now holds drinks still to buy and a cake already bought, so fish (not listed)
        // and cake (done) are two different reasons for the same refusal.
        cake.isSucceedBuy = true;
        world().findComponent<Model>()->needToBuy = {drinks, cake};
        ToolBool::isCanInstanceTheGamePanel = true;
    }
};

TEST_F(DepartmentEntryTest, UnwantedDepartmentShakesTheHeadAndComesBack) {
    for (GamePanel panel : {GamePanel::FishPanel, GamePanel::CakePanel}) {
        EXPECT_EQ(ui().InitTheGamePanel(panel), nullptr);
        EXPECT_EQ(shopperView(), "PlayerZheng");
        EXPECT_EQ(shopper().NowPlayer()->lastAnimationName(), "newAnimation_yaotou");
        // 2.3 s and then 0.2 s bracket the return at 2.42 s: the shopper still faces front at 2.3
        // s and is back with the cart at 2.5 s.
        driver->advance(2.3f);
        EXPECT_EQ(shopperView(), "PlayerZheng");
        driver->advance(0.2f);
        EXPECT_EQ(shopperView(), "PlayerCe") << "back with the cart 2.42 s later";
    }
    EXPECT_EQ(driver->node("panelHolder")->childCount(), 0u);
}

TEST_F(DepartmentEntryTest, ClosedCreationRefusesAllButTheStickers) {
    ToolBool::isCanInstanceTheGamePanel = false;
    EXPECT_EQ(ui().InitTheGamePanel(GamePanel::DrinksPanel), nullptr);
    EXPECT_EQ(driver->node("DrinksPanel(Clone)"), nullptr);
    BasePanel* album = ui().InitTheGamePanel(GamePanel::StickersPanel);
    ASSERT_NE(album, nullptr) << "the album may open during the opening";
    // The first album has to be gone before the locked call below. Otherwise the check for a
    // second copy could refuse that call, and the test would say nothing about the lock. The node
    // is looked for only after a frame has run.
    album->Close();
    driver->step();
    ASSERT_EQ(driver->node("StickersPanel(Clone)"), nullptr);
    // With creation open again, the lock alone is left to refuse the album.
    ToolBool::isCanInstanceTheGamePanel = true;
    ToolBool::isOpeningPanel = true;
    EXPECT_EQ(ui().InitTheGamePanel(GamePanel::StickersPanel), nullptr) << "a locking panel closes everything";
    EXPECT_EQ(driver->node("StickersPanel(Clone)"), nullptr);
    EXPECT_EQ(shopperView(), "PlayerZheng");
    EXPECT_NE(shopper().NowPlayer()->lastAnimationName(), "newAnimation_yaotou") << "no head shake for the lock";
    // Once creation is open and nothing locks, the same call makes the drinks panel.
    ToolBool::isOpeningPanel = false;
    EXPECT_NE(ui().InitTheGamePanel(GamePanel::DrinksPanel), nullptr);
    EXPECT_NE(driver->node("DrinksPanel(Clone)"), nullptr);
}

TEST_F(DepartmentEntryTest, SecondCopyIsRefusedByItsCloneName) {
    // A bare node without any panel component is enough, because the duplicate check goes by name
    // alone.
    world().createNode("DrinksPanel(Clone)");
    EXPECT_EQ(ui().InitTheGamePanel(GamePanel::DrinksPanel), nullptr);
    EXPECT_TRUE(driver->logged("已经存在这个面板了，不可以重复实例化！"));
}

TEST_F(DepartmentEntryTest, PanelsOutsideTheDepartmentsAreNotCheckedAgainstTheList) {
    for (GamePanel panel : {GamePanel::TakeWeightPanel, GamePanel::CheckstandPanel, GamePanel::RoleEggsPanel,
                            GamePanel::SmashingTheEggPanel, GamePanel::ChooseBigCarPanel}) {
        // The result is ignored: only the missing head shake matters, which shows that the list
        // was not consulted.
        ui().InitTheGamePanel(panel);
        EXPECT_NE(shopper().NowPlayer()->lastAnimationName(), "newAnimation_yaotou") << GamePanelName(panel);
    }
}

TEST_F(DepartmentEntryTest, TabletScreensGetTheTabletVariantsWhereTheyExist) {
    world().camera().setScreenSize(2048, 1536);
    ui().JudgeIsWidthScreen();
    EXPECT_EQ(ui().TemplateNameFor(GamePanel::DrinksPanel), "DrinksPanel_Ipad");
    // Only what the resource store holds: the checkout has a tablet template, the egg machine none.
    EXPECT_EQ(ui().TemplateNameFor(GamePanel::CheckstandPanel), "CheckstandPanel_Ipad");
    EXPECT_EQ(ui().TemplateNameFor(GamePanel::RoleEggsPanel), "RoleEggsPanel");
    EXPECT_EQ(ui().TemplateNameFor(GamePanel::CommodityPanel), "CommodityPanel");
    EXPECT_EQ(ui().TemplateNameFor(GamePanel::FishPanel), "FishPanel");
    world().camera().setScreenSize(1920, 1080);
    ui().JudgeIsWidthScreen();
    EXPECT_EQ(ui().TemplateNameFor(GamePanel::DrinksPanel), "DrinksPanel");
}

TEST_F(DepartmentEntryTest, SignTapPulsesThenOpensAndASecondTapDuringThePulseIsIgnored) {
    eng::Node* sign = driver->node("FishButton");
    ASSERT_NE(sign, nullptr);
    float rest = sign->localScale().y;
    ASSERT_TRUE(driver->tap("FishButton"));
    driver->step(3);
    EXPECT_GT(sign->localScale().y, rest);
    // This tap lands while the sign is enlarged. If it started another pulse from that size, the
    // sign could miss its resting scale at the check 0.4 s later.
    ASSERT_TRUE(driver->tap("FishButton"));
    driver->advance(0.4f);
    EXPECT_FLOAT_EQ(sign->localScale().y, rest);
    EXPECT_EQ(shopper().NowPlayer()->lastAnimationName(), "newAnimation_yaotou") << "fish is not on the list";
}

TEST_F(DepartmentEntryTest, PanelsDrawOverTheCornerButtonsAndTheListBar) {
    ASSERT_NE(ui().InitTheGamePanel(GamePanel::DrinksPanel), nullptr);
    world().findByPath("Canvas/DrrectionUI")->setActive(true);
    driver->step();
    eng::DrawList list;
    list.build(world());
    // Gives the place in drawing order, where a lower index is drawn earlier and so lies
    // underneath. A name that is not drawn gives -1, which would pass as below the panel, so each
    // index is first checked to be at least 0.
    auto indexOf = [&](const char* name) {
        for (size_t i = 0; i < list.entries().size(); ++i)
            if (list.entries()[i].node->name() == name) return static_cast<int>(i);
        return -1;
    };
    int panel = indexOf("DrinksPanel(Clone)");
    ASSERT_GE(panel, 0);
    for (const char* below : {"ScenceButton", "StickersButton", "DrrectionUI", "Players"}) {
        ASSERT_GE(indexOf(below), 0) << below;
        EXPECT_LT(indexOf(below), panel) << below;
    }
}

TEST_F(DepartmentEntryTest, BackButtonGoesToTheTitle) {
    int asked = -1;
    world().setSceneBuilder([&asked](eng::World&, int index) {
        asked = index;
        return true;
    });
    ASSERT_TRUE(driver->tap("ScenceButton"));
    driver->step();
    EXPECT_EQ(asked, 1);
}

// The corner buttons and the department signs on every screen shape: while the floor scrolls over its
// whole range, no sign's tap area ever comes within 16 units of a corner button's, though every sign
// passes under a corner and signs pass under both corners.
class CornerButtonsTest : public ShopFloorTest, public ::testing::WithParamInterface<eng::test::ScreenShape> {
protected:
    void SetUp() override {
        screen = GetParam();
        ShopFloorTest::SetUp();
        driver->step();  // the signs are buttons from the first frame, the corners placed
    }
    eng::ScreenRect tapArea(const std::string& name) {
        eng::ScreenRect area{};
        eng::Node* node = driver->node(name);
        EXPECT_NE(node, nullptr) << name;
        if (node) EXPECT_TRUE(eng::isTapTarget(*node) && eng::tapAreaOnScreen(*node, world().camera(), area)) << name;
        return area;
    }
};

TEST_P(CornerButtonsTest, NoSignEverMeetsACornerButtonAsTheFloorScrolls) {
    // layoutLength(1) is the layout length of one screen point. On a screen with two points to a
    // unit it is 0.5, and the gap becomes 16 / 0.5 = 32 points.
    const float gap = 16 / layoutLength(1);  // 16 layout units in screen points
    std::map<std::string, int> underCorner;
    for (const DepartmentFacts& d : AllDepartments()) {
        std::string sign(d.signNode);
        bool passedUnder = false;
        for (const char* corner : {"ScenceButton", "StickersButton"}) {
            SCOPED_TRACE(std::string(corner) + " and " + sign);
            for (float x = floorControl().minXPos; x <= floorControl().maxXPos; x += 5) {
                floor().setLocalPosition({x, floor().localPosition().y, 0});
                eng::ScreenRect c = tapArea(corner), s = tapArea(sign);
                // Height matters only where the two overlap sideways, and touching edges do not
                // count. With a corner spanning 100 to 200, a sign from 200 to 320 is skipped and
                // one from 199 to 319 is measured.
                if (s.max.x <= c.min.x || s.min.x >= c.max.x) continue;
                passedUnder = true;
                ++underCorner[corner];
                // Screen y grows upwards, so this is the corner's bottom edge less the sign's top
                // edge. With a gap of 16, a corner ending at 900 over a sign reaching 880 leaves
                // 20 and passes; an overlap is negative and fails.
                ASSERT_GE(c.min.y - s.max.y, gap) << "floor at " << x;
            }
        }
        // Without this, a sign that never came under a corner would pass with no gap measured.
        EXPECT_TRUE(passedUnder) << sign << " never came under a corner";
    }
    EXPECT_GT(underCorner["ScenceButton"], 0);
    EXPECT_GT(underCorner["StickersButton"], 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerButtonsTest,
                         ::testing::Values(eng::test::ScreenShape{1920, 1080}, eng::test::ScreenShape{2400, 1080},
                                           eng::test::ScreenShape{1440, 1080}, eng::test::ScreenShape{1080, 1920},
                                           eng::test::ScreenShape{3440, 1440}, eng::test::ScreenShape{1024, 768}),
                         eng::test::screenParamName);

}  // namespace
}  // namespace game::test
