// ADIconTool: the badge leaves at its button's first tap, except under a clothes panel, and pulses.
#include "game/ads/ad_icon_tool.h"

#include <gtest/gtest.h>

#include "engine/testing/test_driver.h"
#include "engine/ui/button.h"

namespace game {
namespace {

// Stands in for the clothes department's panel, found by its type name.
struct ClothePanel : eng::Component {
    ENG_COMPONENT(ClothePanel)
};

class ADIconToolTest : public ::testing::Test {
protected:
    // A panel node holding a button with a badge child.
    eng::Node* makeBadge(bool underClothePanel, bool withButton = true) {
        eng::Node* panel = driver.world().createNode("Panel");
        if (underClothePanel) panel->addComponent<ClothePanel>();
        button = driver.world().createNode("VideoButton", panel);
        if (withButton) button->addComponent<eng::Button>();
        eng::Node* badge = driver.world().createNode("ADIcon", button);
        badge->addComponent<ADIconTool>();
        driver.step();  // the badge starts
        return badge;
    }
    bool badgeThere() { return driver.world().findByName("ADIcon") != nullptr; }

    eng::TestDriver driver;
    eng::Node* button = nullptr;
};

TEST_F(ADIconToolTest, BadgeGoesAtTheFirstTapOfItsButton) {
    makeBadge(false);
    button->getComponent<eng::Button>()->press();
    EXPECT_FALSE(badgeThere());
    driver.step();
    button->getComponent<eng::Button>()->press();  // a later tap finds no badge and must not crash
    EXPECT_FALSE(badgeThere());
}

TEST_F(ADIconToolTest, BadgeUnderAClothePanelSurvivesEveryTap) {
    makeBadge(true);
    for (int tap = 0; tap < 3; ++tap) {
        button->getComponent<eng::Button>()->press();
        driver.step();
    }
    EXPECT_TRUE(badgeThere());
}

TEST_F(ADIconToolTest, BadgeWithoutAButtonSaysSoAndStillPulses) {
    eng::Node* badge = makeBadge(false, false);
    EXPECT_TRUE(driver.logged("没有找到按钮：VideoButton"));
    driver.advance(0.2f);
    EXPECT_NEAR(badge->localScale().y, 1.2f, 0.05f);
}

TEST_F(ADIconToolTest, PulseGoesUpBackDownAndLoops) {
    eng::Node* badge = makeBadge(false);
    float peaks[] = {1.2f, 1.0f, 0.8f, 1.0f, 1.2f};
    for (float expected : peaks) {
        driver.advance(0.2f);
        EXPECT_NEAR(badge->localScale().y, expected, 0.06f);
        EXPECT_FLOAT_EQ(badge->localScale().x, badge->localScale().y);
    }
}

}  // namespace
}  // namespace game
