// TestMyAd: a tap with no rewarded video loaded says so on its text.
#include "game/ads/test_my_ad.h"

#include <gtest/gtest.h>

#include "engine/testing/test_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/core/singleton.h"

namespace game {
namespace {

TEST(TestMyAdTest, ATapWithNoVideoLoadedSaysItIsNotCachedYet) {
    ASSERT_FALSE(Singleton<GoogelAdMobManager>::Instance().IsRewardVideoLoaded());  // no SDK started here
    eng::TestDriver driver;
    eng::Node* node = driver.world().createNode("TestAd");
    eng::Button* button = node->addComponent<eng::Button>();
    eng::Text* text = node->addComponent<eng::Text>();
    text->text = "show";
    TestMyAd* diagnostic = node->addComponent<TestMyAd>();
    diagnostic->showADButton = button;
    diagnostic->text = text;
    driver.step();
    EXPECT_EQ(text->text, "show");  // nothing before the tap
    button->press();
    EXPECT_EQ(text->text, "还没有缓存完成！");
}

}  // namespace
}  // namespace game
