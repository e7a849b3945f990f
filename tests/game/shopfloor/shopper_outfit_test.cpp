// Bought clothes are worn on the shop floor: each of the dressing corner's five items, free or
// through a watched video, shows on the shopper's front and side views for the rest of the visit,
// the other overlays staying off; a bought drink dresses nobody. Captures of the dressed shopper
// in both views land under the test temporary folder ("visit-end/outfit-*").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "game/shopfloor/player_controler.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

using game::AdOutcome;
using Views = PlayerControler::PlayerStates;

// Every overlay of each view, so a test sees that only the bought item's are on.
const std::vector<std::string> kFrontOverlays = {
    "bootL",       "bootR",         "sneakerL",      "sneakerR",     "dressSkirt",   "wearShirt",   "wearHoodie",
    "wearDressTop", "shirtSleeveL", "hoodieSleeveL", "dressSleeveL", "hoodieCuffL",  "shirtSleeveR", "hoodieSleeveR",
    "dressSleeveR", "hoodieCuffR"};
const std::vector<std::string> kSideOverlays = {
    "bootBack",       "bootFront",         "sneakerBack",       "sneakerFront",      "dressSkirt",
    "wearShirt",      "wearHoodie",        "wearDressTop",      "shirtSleeveBack",   "hoodieSleeveBack",
    "dressSleeveBack", "hoodieCuffBack",   "shirtSleeveFront",  "hoodieSleeveFront", "dressSleeveFront",
    "hoodieCuffFront"};

class ShopperOutfitTest : public EndOfVisitTest {
protected:
    void SetUp() override {
        EndOfVisitTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(videos.start());
    }
    void TearDown() override {
        videos.stop();
        EndOfVisitTest::TearDown();
    }
    PlayerControler* shopper() { return world().findComponent<PlayerControler>(); }
    std::vector<std::string> shown(eng::Armature* view, const std::vector<std::string>& overlays) {
        std::vector<std::string> on;
        for (const std::string& slot : overlays)
            if (view->slotVisible(slot)) on.push_back(slot);
        return on;
    }

    game::testing::RewardedVideos videos{driver};
};

TEST_F(ShopperOutfitTest, TheBoughtItemIsWornInBothViewsForTheRestOfTheVisit) {
    struct Case {
        const char* item;  // under the corner's "Items"
        int wanted;        // 0 clothes, 1 shoes
        bool paid;
        std::vector<std::string> front, side;
    };
    const Case cases[] = {
        {"Shirt", 0, false, {"wearShirt", "shirtSleeveL", "shirtSleeveR"}, {"wearShirt", "shirtSleeveBack", "shirtSleeveFront"}},
        {"Dress", 0, true, {"dressSkirt", "wearDressTop", "dressSleeveL", "dressSleeveR"},
         {"dressSkirt", "wearDressTop", "dressSleeveBack", "dressSleeveFront"}},
        {"Hoodie", 0, true, {"wearHoodie", "hoodieSleeveL", "hoodieCuffL", "hoodieSleeveR", "hoodieCuffR"},
         {"wearHoodie", "hoodieSleeveBack", "hoodieCuffBack", "hoodieSleeveFront", "hoodieCuffFront"}},
        {"Boots", 1, true, {"bootL", "bootR"}, {"bootBack", "bootFront"}},
        {"Sneakers", 1, false, {"sneakerL", "sneakerR"}, {"sneakerBack", "sneakerFront"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        restart();
        ASSERT_NO_FATAL_FAILURE(openDepartment(
            GamePanel::ClothesPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}, {1, GamePanel::ClothesPanel, c.wanted, {}, false}}));
        PlayerControler* player = shopper();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(shown(player->playerZheng.get(), kFrontOverlays).empty()) << "nothing worn before";
        EXPECT_TRUE(shown(player->playerCe.get(), kSideOverlays).empty());
        if (c.paid) ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
        ASSERT_TRUE(driver->tap(root->path() + "/Items/" + c.item));
        driver->advance(c.paid ? 6 : 5);
        ASSERT_TRUE(model->needToBuy[1].isSucceedBuy);
        ASSERT_FALSE(root) << "the corner closed";
        // The shopper switches views as it cheers and walks; the outfit stays in each.
        for (Views view : {Views::PlayerZheng, Views::PlayerCe, Views::PlayerZheng}) {
            player->SetThePlayerState(view);
            driver->advance(2);
            EXPECT_EQ(shown(player->playerZheng.get(), kFrontOverlays), c.front);
            EXPECT_EQ(shown(player->playerCe.get(), kSideOverlays), c.side);
        }
        player->SetThePlayerState(Views::PlayerCe);
        driver->advance(0.5f);
        capture(std::string("outfit-side-") + c.item);
        player->SetThePlayerState(Views::PlayerZheng);
        driver->advance(0.5f);
        capture(std::string("outfit-front-") + c.item);
    }
}

TEST_F(ShopperOutfitTest, AnotherDepartmentsPurchaseDressesNobody) {
    ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::DrinksPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}}));
    GameControler* hub = world().findComponent<GameControler>();
    ASSERT_NE(hub, nullptr);
    hub->OnSucceedBuyItem(model->needToBuy[0]);
    driver->advance(2);
    EXPECT_TRUE(shown(shopper()->playerZheng.get(), kFrontOverlays).empty());
    EXPECT_TRUE(shown(shopper()->playerCe.get(), kSideOverlays).empty());
}

}  // namespace
}  // namespace game::test
