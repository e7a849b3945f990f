// The shopping list card: the icons pop in with a ding each, a touch closes it at once, it closes
// only once, and the big cart offer opens 0.8 s after the close began.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/resources/template.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/item_catalog.h"
#include "game/core/tool_bool.h"
#include "game/shopfloor/item_list_need_to_buy_panel.h"
#include "game/shopfloor/ui_controler.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

constexpr const char* kDing = "AudioAsstes/Ding";
constexpr const char* kOffer = "ChooseBigCarPanel(Clone)";
constexpr float kFrame = 1.0f / 60.0f;

// Seven entries of seven departments, each with a list icon of its own kind of rule.
std::vector<NeedToBuy> SevenEntries() {
    return {{0, GamePanel::VegetablesPanel, 2, {}, false}, {1, GamePanel::DrinksPanel, 3, {}, false},
            {2, GamePanel::ToysPanel, 4, {}, false},       {3, GamePanel::ClothesPanel, 1, {}, false},
            {4, GamePanel::SugarPanel, 5, {}, false},      {5, GamePanel::CakePanel, 0, {}, false},
            {6, GamePanel::HamburgerPanel, 0, {1, 4, 6}, false}};
}

// The main scene's pieces the card talks to: the hub with its panel creator, the hidden list bar
// and the panel holder under the canvas.
class ListPanelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        BuildScene();
    }
    void TearDown() override {
        ToolBool::ResetOnSceneLoad();
        CoreTest::TearDown();
    }

    void BuildScene() {
        ToolBool::ResetOnSceneLoad();
        ToolBool::isCanInstanceTheGamePanel = true;  // the opening sequence has ended
        eng::Node* hub = makeHub();
        hub->addComponent<UIControler>();
        hub->getComponent<Model>()->needToBuy = SevenEntries();
        eng::Node* canvas = world().createNode("Canvas");
        canvas->addComponent<eng::Canvas>();
        bar = world().createNode("DrrectionUI", canvas);
        bar->setActive(false);
        holder = world().createNode("panelHolder", canvas);
    }
    // A fresh world and sound log, for each case of a table.
    void Rebuild() {
        driver = std::make_unique<eng::TestDriver>();
        eng::Audio::instance().setBackend(std::make_unique<eng::RecordingBackend>());
        BuildScene();
    }

    // Creates the card and runs its first frame (the first icon pops).
    ItemListNeedToBuyPanel* Open() {
        eng::Node* root = eng::instantiate(world(), "UIPanel/ItemListNeedToBuyPanel", holder);
        EXPECT_NE(root, nullptr);
        driver->step();
        return root ? root->getComponent<ItemListNeedToBuyPanel>() : nullptr;
    }
    void Touch() {
        world().pointer().down({300, 300});
        driver->step();
        world().pointer().up({300, 300});
    }
    // Steps until `done` holds (at most `seconds`); the game time then.
    double StepUntil(const std::function<bool()>& done, float seconds = 10) {
        for (double end = Now() + seconds; !done() && Now() < end;) driver->step();
        return Now();
    }
    double Now() { return world().clock().time(); }
    std::vector<double> DingTimes() {
        std::vector<double> times;
        for (const eng::RecordedVoice& v : heard().voices())
            if (v.clip == kDing) times.push_back(v.time);
        return times;
    }
    bool OfferOpen() { return world().findByName(kOffer) != nullptr; }

    eng::Node* bar = nullptr;
    eng::Node* holder = nullptr;
};

TEST_F(ListPanelTest, SevenIconsPopInADingApartAndTheCardClosesByItselfAfterTheLast) {
    ItemListNeedToBuyPanel* card = Open();
    ASSERT_NE(card, nullptr);
    ASSERT_GE(card->images.size(), 7u);

    // The first icon's pop: up to 1.2 times, down to 0.85 times, back to its own scale.
    eng::Node* first = &card->images[0]->node();
    float highest = 0, lowestAfterPeak = 10;
    for (int frame = 0; frame < 30; ++frame) {
        float s = first->localScale().x;
        highest = std::max(highest, s);
        if (highest > 1.19f) lowestAfterPeak = std::min(lowestAfterPeak, s);
        driver->step();
    }
    EXPECT_NEAR(highest, 1.2f, 0.01f);
    EXPECT_NEAR(lowestAfterPeak, 0.85f, 0.01f);
    EXPECT_FLOAT_EQ(first->localScale().x, 1.0f);

    std::vector<NeedToBuy> list = SevenEntries();
    for (size_t i = 0; i < list.size(); ++i) {
        eng::Image* icon = card->images[i].get();
        ASSERT_TRUE(icon->enabled()) << i;
        ASSERT_NE(icon->sprite, nullptr) << i;
        EXPECT_EQ(icon->sprite->resourcePath(), "Sprites/" + *ItemCatalog::ListIconPath(list[i].needBuyPanel, list[i].needBuyId));
        EXPECT_EQ(icon->node().getComponent<eng::RectSize>()->size, icon->sprite->nativeSize()) << i;
    }

    double closedAt = StepUntil([&] { return card->isClose; });
    std::vector<double> dings = DingTimes();
    ASSERT_EQ(dings.size(), 7u);
    for (size_t i = 1; i < dings.size(); ++i) EXPECT_NEAR(dings[i] - dings[i - 1], 0.5, 1.5 * kFrame) << i;
    // Half a second for the last pop, then 1.8 s more.
    EXPECT_NEAR(closedAt - dings.back(), 0.5 + 1.8, 1.5 * kFrame);
    EXPECT_TRUE(bar->activeSelf());
}

TEST_F(ListPanelTest, ATouchDuringTheFirstPopClosesAtOnceAndShrinksTheCardToTheBottomCentre) {
    ItemListNeedToBuyPanel* card = Open();
    ASSERT_NE(card, nullptr);
    Touch();
    EXPECT_TRUE(card->isClose);
    EXPECT_TRUE(bar->activeSelf());
    for (size_t i = 0; i < 7; ++i) EXPECT_NE(card->images[i]->sprite, nullptr) << "icons stay as they are: " << i;

    driver->advance(0.3f);
    eng::Vec3 at = card->node().position();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, -5.4f, 1e-3);  // viewport (0.5, 0) in world units
    EXPECT_NEAR(card->node().localScale().x, 0, 1e-4);
}

// Whatever more touches come while it closes, the card closes once: the shrink ends 0.3 s after the
// first touch (a second close would restart it from where it was), and the offer opens 0.8 s after
// the first touch.
TEST_F(ListPanelTest, MoreTouchesWhileClosingStartNoSecondCloseAndTheOfferOpensAfterPointEightSeconds) {
    struct Case {
        const char* what;
        std::vector<float> moreTouches;  // seconds after the first touch
    };
    const Case cases[] = {{"one touch", {}}, {"touches while shrinking", {0.1f, 0.2f}}, {"a touch while waiting", {0.45f}}};
    for (const Case& c : cases) {
        Rebuild();
        ItemListNeedToBuyPanel* card = Open();
        ASSERT_NE(card, nullptr) << c.what;
        eng::Handle<ItemListNeedToBuyPanel> cardHandle(card);
        Touch();
        double closeBegan = Now();  // the frame of the touch
        std::vector<float> pending = c.moreTouches;
        auto runTo = [&](double since) {
            while (Now() - closeBegan < since - 1e-6) {
                if (!pending.empty() && Now() - closeBegan >= pending.front()) {
                    pending.erase(pending.begin());
                    Touch();
                } else {
                    driver->step();
                }
            }
        };
        runTo(0.25);
        EXPECT_GT(card->node().localScale().x, 0) << "still shrinking: " << c.what;
        runTo(0.3 + 1.5 * kFrame);
        EXPECT_NEAR(card->node().localScale().x, 0, 1e-6) << "shrunk 0.3 s after the first touch: " << c.what;
        runTo(0.75);
        EXPECT_FALSE(OfferOpen()) << c.what;
        EXPECT_TRUE(cardHandle) << c.what;

        double offeredAt = StepUntil([&] { return OfferOpen(); }, 1);
        EXPECT_NEAR(offeredAt - closeBegan, 0.8, 1.5 * kFrame) << c.what;
        EXPECT_FALSE(cardHandle) << "the card is gone once the offer is asked for: " << c.what;
        EXPECT_EQ(DingTimes().back(), offeredAt) << "the offer comes with a ding: " << c.what;
        driver->advance(1);
        EXPECT_FALSE(driver->logged("已经存在这个面板了，不可以重复实例化！")) << c.what;
    }
}

TEST_F(ListPanelTest, TheCardStillClosesWhenTheOfferCannotOpen) {
    ItemListNeedToBuyPanel* card = Open();
    ASSERT_NE(card, nullptr);
    eng::Handle<ItemListNeedToBuyPanel> cardHandle(card);
    ToolBool::isOpeningPanel = true;  // another panel holds the lock
    Touch();
    driver->advance(1.0f);
    EXPECT_FALSE(cardHandle);
    EXPECT_FALSE(OfferOpen());
    EXPECT_TRUE(ToolBool::isOpeningPanel) << "the card's own close leaves another panel's lock alone";
}

}  // namespace
}  // namespace game::test
