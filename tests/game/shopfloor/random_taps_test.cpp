// A child taps and drags anywhere at any moment: the shop never crashes, and once the child stops,
// the game is free again — the shopper takes commands, no lock is left without its panel, the floor
// is inside its limits.
#include <gtest/gtest.h>

#include <random>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/model.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

class RandomTapsTest : public ShopFloorTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Where a button is now: carts, signs, list icons, arrows, panel buttons, drinks.
    std::vector<eng::ScreenPoint> buttonPlaces() {
        std::vector<eng::ScreenPoint> places;
        for (eng::Button* button : world().findComponents<eng::Button>())
            places.push_back(driver->screenPositionOf(button->node()));
        return places;
    }
};

TEST_P(RandomTapsTest, AnyTapAtAnyMomentLeavesTheGameFree) {
    // Drinks on every list, so the one department that exists is played too.
    Model& model = *world().findComponent<Model>();
    model.needToBuy[0].needBuyPanel = GamePanel::DrinksPanel;
    model.needToBuy[0].needBuyId = static_cast<int>(GetParam() % 9);
    for (size_t i = 1; i < model.needToBuy.size(); ++i)
        if (model.needToBuy[i].needBuyPanel == GamePanel::DrinksPanel) model.needToBuy[i].needBuyPanel = GamePanel::FishPanel;
    std::mt19937 random(GetParam());
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), pause(0.05f, 0.6f), move(-500, 500);
    std::bernoulli_distribution drags(0.2), onAButton(0.7);
    float elapsed = 0;
    while (elapsed < 90) {
        eng::ScreenPoint at{x(random), y(random)};
        std::vector<eng::ScreenPoint> places = buttonPlaces();
        if (!places.empty() && onAButton(random))
            at = places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(random)];
        if (drags(random)) {
            driver->dragAt(at, {move(random), move(random) / 4}, 0.2f);
        } else {
            driver->tapAt(at);
        }
        float wait = pause(random);
        driver->advance(wait);
        elapsed += wait + 0.1f;
    }
    driver->advance(12);  // every slide, pulse, judgement and close has ended by now

    EXPECT_TRUE(ToolBool::isCanHandle) << "the shopper takes commands again";
    eng::Node* holder = world().findByPath("Canvas/panelHolder");
    ASSERT_NE(holder, nullptr);
    if (ToolBool::isOpeningPanel) {
        EXPECT_GT(holder->childCount(), 0u) << "a lock is only held by an open panel";
    }
    EXPECT_GE(floorX(), floorControl().minXPos);
    EXPECT_LE(floorX(), floorControl().maxXPos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapsTest, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace game::test
