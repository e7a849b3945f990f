// Bought pictures dropping into the cart's places after a purchase.
#include <gtest/gtest.h>

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/hub/game_controler.h"
#include "game/core/item_catalog.h"
#include "game/core/model.h"
#include "game/shopfloor/item_show_controler.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

// Checks how a bought item's picture reaches its place in the shopping cart. Each test fills a
// NeedToBuy entry, hands it to ItemShowControler::ShowItem, runs frames, then reads the sprite,
// alpha or position of a place under the node tagged Car. The picture is not set within the call,
// so frames must run before anything is read. SetUp plays the opening first, since the cart and
// its ItemResult(Clone) child must exist by the time they are looked up.
class BoughtItemTest : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        playOpening();
    }
    eng::Node& place(const char* name) { return *world().findWithTag("Car")->find(std::string("ItemResult(Clone)/") + name); }
    float alphaOf(const char* name) { return place(name).getComponent<eng::FadeGroup>()->alpha; }
    // Gives an empty string for a node without an Image as well as for an Image without a sprite,
    // so a missing picture fails the comparison.
    std::string spriteOf(eng::Node& node) {
        eng::Image* image = node.getComponent<eng::Image>();
        return image && image->sprite ? image->sprite->resourcePath() : "";
    }
    ItemShowControler& cart() { return *world().findComponent<ItemShowControler>(); }
};

TEST_F(BoughtItemTest, BoughtDrinkDropsIntoItsPlaceAndRingsAsItLands) {
    eng::Vec3 rest = place("Drink").localPosition();
    NeedToBuy cola;
    cola.needBuyPanel = GamePanel::DrinksPanel;
    cola.needBuyId = static_cast<int>(DrinksType::KeLe);
    float start = static_cast<float>(world().clock().time());
    cart().ShowItem(cola);
    driver->step(2);
    EXPECT_EQ(spriteOf(place("Drink")), "Sprites/Drinks/KeLe");
    EXPECT_FLOAT_EQ(alphaOf("Drink"), 0) << "hidden for the first second";
    driver->advance(0.95f);
    EXPECT_FLOAT_EQ(place("Drink").localPosition().y, rest.y) << "still waiting at its place";
    // Frames of a tenth of a millisecond around the start of the drop, so that its first frame
    // has moved it by a hair: it starts 300 above its place.
    world().clock().setTimeScale(0.006f);
    // At about 0.1 ms a frame, 2000 frames cover 0.2 s, so the loop ends even if the drop never
    // starts; the check for 300 above the place then fails.
    for (int i = 0; i < 2000 && place("Drink").localPosition().y == rest.y; ++i) driver->step();
    world().clock().setTimeScale(1);
    EXPECT_NEAR(place("Drink").localPosition().y, rest.y + 300, 0.1f);
    EXPECT_NEAR(static_cast<float>(world().clock().time()) - start, 1.0f + driver->frameStep(), 0.005f)
        << "one second after the picture was set on the next frame";
    driver->advance(0.2f);
    EXPECT_NEAR(alphaOf("Drink"), 1, 0.01f);
    // 0.2 s and 0.7 s make 0.9 s since the drop began, past its 0.8 s, so the picture must be at
    // rest. The sound is due at 1 + 0.8 = 1.8 s.
    driver->advance(0.7f);
    EXPECT_FLOAT_EQ(place("Drink").localPosition().y, rest.y);
    EXPECT_NEAR(heardAt("AudioAsstes/OnComplete") - start, 1.8f, 0.05f);
}

// Over the whole drop: straight down, never below its place, fading in only, and there at 1.8 s.
TEST_F(BoughtItemTest, TheBoughtPictureFallsStraightIntoItsPlaceWithoutOvershooting) {
    constexpr double kLandsAt = 1.8, kVisibleAt = 1.2;  // 1 s waiting, then 0.8 s down, visible after 0.2
    const eng::Vec3 rest = place("Drink").localPosition();
    NeedToBuy cola;
    cola.needBuyPanel = GamePanel::DrinksPanel;
    cola.needBuyId = static_cast<int>(DrinksType::KeLe);
    const double start = world().clock().time();
    cart().ShowItem(cola);
    driver->advance(0.95f);
    float lastY = rest.y + 300, lastAlpha = 0;
    double landed = -1;
    // The height equals the resting height both during the wait and after landing. This flag, once
    // set, stays set and tells the two apart, so the wait is not taken for the landing.
    bool dropping = false;
    // Runs 0.2 s past the landing, so a rebound would break the check against the last height.
    while (world().clock().time() < start + kLandsAt + 0.2) {
        driver->step();
        const eng::Vec3 at = place("Drink").localPosition();
        const double t = world().clock().time() - start;
        if (!dropping && at.y == rest.y) continue;  // still waiting at its place, unseen
        dropping = true;  // from at most 300 above (the test above checks the start itself)
        EXPECT_EQ(at.x, rest.x) << "at " << t;
        EXPECT_LE(at.y, lastY + 1e-3f) << "down all the way, at " << t;
        EXPECT_GE(at.y, rest.y - 1e-3f) << "below its place at " << t;
        EXPECT_GE(alphaOf("Drink"), lastAlpha - 1e-4f) << "fading out at " << t;
        if (t > kVisibleAt + 2 * driver->frameStep()) EXPECT_FLOAT_EQ(alphaOf("Drink"), 1) << t;
        if (landed < 0 && at.y == rest.y) landed = t;
        ASSERT_GT(t, 0.9) << "the drop started early";
        lastY = at.y;
        lastAlpha = alphaOf("Drink");
    }
    EXPECT_NEAR(landed, kLandsAt, 2 * driver->frameStep());
}

TEST_F(BoughtItemTest, CakeShowsItsBoxAndRibbonAndOutsideValuesFallBackToTheFruitPlace) {
    Model& model = *world().findComponent<Model>();
    // The box and ribbon come from Model, not from the entry, and the picture names count from
    // one: box 2 shows CakeBox3, ribbon 1 shows aCakeDai2.
    model.cakeBoxId = 2;
    model.cakeDaiId = 1;
    NeedToBuy cake;
    cake.needBuyPanel = GamePanel::CakePanel;
    cart().ShowItem(cake);
    NeedToBuy odd;
    odd.needBuyPanel = static_cast<GamePanel>(12);
    cart().ShowItem(odd);
    driver->step(2);
    EXPECT_EQ(spriteOf(place("Cake")), "Sprites/SucceedBuy/CakeBox3");
    EXPECT_EQ(spriteOf(*place("Cake").child(0)), "Sprites/SucceedBuy/aCakeDai2");
    EXPECT_EQ(spriteOf(place("Fruit")), "Sprites/Toys");
    EXPECT_TRUE(driver->logged("没找到路径："));
}

TEST_F(BoughtItemTest, BoughtBurgerShowsItsThreeFillingsBetweenTheBunsInTheEntrysOrder) {
    NeedToBuy burger;
    burger.needBuyPanel = GamePanel::HamburgerPanel;
    // These parts are not in rising order, so sorting them would fail the test: child 0 must show
    // Filling7, child 1 Filling2 and child 2 Filling4.
    burger.haumberNeedPart = {7, 2, 4};
    cart().ShowItem(burger);
    driver->step(2);
    EXPECT_EQ(spriteOf(place("Haumber")), "Sprites/SucceedBuy/haumgerD");
    ASSERT_EQ(place("Haumber").childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        eng::Node& filling = *place("Haumber").child(i);
        EXPECT_TRUE(filling.activeSelf());
        EXPECT_EQ(spriteOf(filling), "Sprites/Hamburger/Filling" + std::to_string(burger.haumberNeedPart[i]));
    }
    NeedToBuy partless;  // an entry without parts shows the buns alone
    partless.needBuyPanel = GamePanel::HamburgerPanel;
    // The fillings of the first burger are still switched on in this place, so the call has to
    // switch them off, not merely leave them alone.
    cart().ShowItem(partless);
    driver->step(2);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(place("Haumber").child(i)->activeSelf());
}

}  // namespace
}  // namespace game::test
