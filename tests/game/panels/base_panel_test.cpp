// The panel base: its creation-time set-up, the lock, closing, the guide's aim and the sparkle.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/particles/particle_effect.h"
#include "tests/game/panels/panel_fixture.h"

namespace game::test {
namespace {

using BasePanelTest = PanelTest;

TEST_F(BasePanelTest, CreationFindsTheHubAddsTheGuideAndWiresTheCloseButton) {
    FixturePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->hub(), hub);
    ASSERT_NE(panel->guide(), nullptr);
    // The guide sits on the panel's own node, so it is destroyed along with the panel.
    EXPECT_EQ(&panel->guide()->node(), &panel->node());
    EXPECT_EQ(panel->closeButton->actionCount(), 1u);
}

TEST_F(BasePanelTest, OnlyALockPanelTakesTheLockAndItsCloseClearsIt) {
    struct Case {
        bool isLockPanel;
        bool lockBefore;  // set by someone else before the panel opened
        bool lockWhileOpen;
        bool lockAfterClose;
    };
    const Case cases[] = {
        {false, false, false, false},
        {false, true, true, true},  // never touched
        {true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("lock panel ") + (c.isLockPanel ? "yes" : "no") + ", lock before " +
                     (c.lockBefore ? "set" : "clear"));
        ToolBool::isOpeningPanel = c.lockBefore;
        // The handle turns null when the node is destroyed, so it can still be asked after the
        // close, when a raw pointer would dangle.
        eng::Handle<eng::Node> panel(&openPanel(c.isLockPanel)->node());
        EXPECT_EQ(ToolBool::isOpeningPanel, c.lockWhileOpen);
        driver->step();
        ASSERT_TRUE(driver->tap("Canvas/panelHolder/TestPanel/CloseButton"));
        EXPECT_EQ(ToolBool::isOpeningPanel, c.lockAfterClose);
        EXPECT_FALSE(panel);
        EXPECT_EQ(driver->node("Canvas/panelHolder/TestPanel"), nullptr);
    }
}

TEST_F(BasePanelTest, ACloseThatSkipsTheBaseLeavesTheLockAndThePanel) {
    // This panel's close does not reach the base, and since the base is what clears the lock and
    // destroys the node, both must remain.
    KeepOpenPanel* panel = openPanel<KeepOpenPanel>(true);
    eng::Handle<eng::Node> node(&panel->node());
    driver->step();
    ASSERT_TRUE(driver->tap("Canvas/panelHolder/TestPanel/CloseButton"));
    EXPECT_EQ(panel->closes, 1);  // the override ran, through the button
    EXPECT_TRUE(ToolBool::isOpeningPanel);
    EXPECT_TRUE(node);
}

TEST_F(BasePanelTest, TheGuideHasNoTargetForTheFirstHalfSecond) {
    FixturePanel* panel = openPanel();
    eng::Node* target = panel->node().find("Target");
    panel->setCorrectTransform(target);
    driver->advance(0.45f);
    // A zero vector is how the guide says it has no target, and asking for the hand then makes
    // none.
    EXPECT_EQ(panel->guide()->GetTheCorrection(), eng::Vec2{});
    panel->ShowTheGruid();
    EXPECT_EQ(handsShown(), 0);

    // Now 0.55 s after opening, past the half second, so the same request yields a hand.
    driver->advance(0.1f);
    EXPECT_EQ(panel->guide()->GetTheCorrection(), flat(target->position()));
    panel->ShowTheGruid();
    EXPECT_EQ(handsShown(), 1);
}

TEST_F(BasePanelTest, TheAimFollowsTheGetterWithinASecond) {
    FixturePanel* panel = openPanel();
    eng::Node* target = panel->node().find("Target");
    eng::Node* other = panel->node().find("Other");
    // From here the panel's getter answers with ownTarget, which the steps below change while the
    // panel is open.
    panel->useOwnTarget = true;
    panel->ownTarget = target;
    driver->advance(0.55f);
    ASSERT_EQ(panel->guide()->GetTheCorrection(), flat(target->position()));

    struct Step {
        const char* what;
        eng::Node* aimAt;  // null: none
        eng::Vec3 moveTargetTo;
    };
    const Step steps[] = {
        {"another node", other, {}},
        {"the node moved", target, {500, 0, 0}},
        {"none", nullptr, {}},
        {"a node exactly at (0, 0)", target, {0, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        target->setLocalPosition(s.moveTargetTo);
        panel->ownTarget = s.aimAt;
        // Slightly more than a second, so a refresh falls within the wait wherever in its cycle
        // the change was made.
        driver->advance(1.02f);
        // A node exactly at the origin gives the same zero vector as no node, so the last step
        // expects no hand although a target is set.
        eng::Vec2 expected = s.aimAt ? flat(s.aimAt->position()) : eng::Vec2{};
        EXPECT_EQ(panel->guide()->GetTheCorrection(), expected);
        panel->ShowTheGruid();
        EXPECT_EQ(handsShown() > 0, expected != eng::Vec2{});
        driver->advance(0.85f);  // the hand is gone before the next step
        ASSERT_EQ(handsShown(), 0);
    }
}

// A sparkle that would emit for ever, so that only the keep time can stop it.
class EndlessSparkleTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        fs::create_directories(assets.path() / "ParSystems");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before anything loads it. Looping is what keeps the effect from ending by
        // itself.
        std::ofstream(assets.path() / "ParSystems" / "MyParticalSystem.json")
            << R"({"name": "MyParticalSystem", "components": [{"type": "ParticleEffect", "looping": true}]})";
        // Resources are looked up in the temporary folder from here on, so the looping sparkle
        // takes the place of the usual one.
        eng::ResourceStore::instance().setRoot(assets.path().string());
    }
    void TearDown() override {
        // The store is shared between tests, so its root goes back first. The folder is a member
        // and outlives TearDown, so the store never points at a folder already removed.
        eng::ResourceStore::instance().setRoot(ASSETS_DIR);
        PanelTest::TearDown();
    }
    TempFolder assets;
};

TEST_F(EndlessSparkleTest, TheSparkleStopsAfterAThirdOfASecondWhateverTheCallerAsks) {
    FixturePanel* panel = openPanel();
    eng::Node* at = panel->node().find("Target");
    // The caller asks for 0.5 s, yet the effect still plays at 0.25 s and has stopped by 0.35 s.
    eng::ParticleEffect* effect = panel->ShowParasticalSystem(at, 0.5f);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->node().isDescendantOf(at));
    eng::Handle<eng::ParticleEffect> sparkle(effect);
    driver->advance(0.25f);
    EXPECT_TRUE(sparkle->isPlaying());
    driver->advance(0.1f);
    // Stopping does not destroy the effect at once: the handle is still valid here.
    ASSERT_TRUE(sparkle);
    EXPECT_FALSE(sparkle->isPlaying());
}

TEST_F(BasePanelTest, APanelDestroyedWithoutCloseTakesItsHandsAndRoutinesWithIt) {
    // Taken before the panel opens, so that the later comparison covers the routines the panel and
    // its guide start.
    size_t routinesBefore = world().routines().count();
    FixturePanel* panel = openPanel(true);
    panel->setCorrectTransform(panel->node().find("Target"));
    driver->advance(0.6f);
    panel->ShowTheGruid();
    ASSERT_EQ(handsShown(), 1);
    // Destroying the node bypasses Close, so the hand and the routines must go through ownership
    // alone.
    panel->node().destroy();  // the scene ends under it
    EXPECT_EQ(handsShown(), 0);
    // Gives leftover routines time to end or show themselves before they are counted.
    driver->advance(2);
    EXPECT_EQ(world().routines().count(), routinesBefore);
    EXPECT_TRUE(ToolBool::isOpeningPanel);  // only Close clears it
}

}  // namespace
}  // namespace game::test
