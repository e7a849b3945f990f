// Shared set-up for the end of a visit: the real shop with a list whose entries are all bought,
// the yellow cart taken with the goods in it, and the checkout, egg machine, egg smashing or album
// opened through the hub. PNGs of what is drawn land under the test temporary folder ("visit-end/").
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "game/core/save_controler.h"
#include "game/hub/game_controler.h"
#include "game/rewards/checkstand_panel.h"
#include "game/shopfloor/item_show_controler.h"
#include "tests/game/panels/department_fixture.h"
#include "tests/support/surface_pixels.h"

namespace game::test {

// A list of `departments`, every entry already bought (the first item each department may ask for).
inline std::vector<NeedToBuy> BoughtList(const std::vector<GamePanel>& departments) {
    std::vector<NeedToBuy> list;
    for (GamePanel d : departments) {
        const DepartmentFacts* facts = FactsOf(d);
        int id = facts && !facts->listIds.empty() ? facts->listIds[0] : 0;
        list.push_back({static_cast<int>(list.size()), d, id, d == GamePanel::HamburgerPanel ? std::vector<int>{0, 1, 2} : std::vector<int>{}, true});
    }
    return list;
}

inline std::vector<GamePanel> FirstDepartments(int count) {
    std::vector<GamePanel> departments;
    for (int d = 0; d < count; ++d) departments.push_back(static_cast<GamePanel>(d));
    return departments;
}

class EndOfVisitTest : public DepartmentTest {
protected:
    // The shop with every entry of `departments` bought and in the yellow cart: the opening as the
    // child plays it (the yellow cart taken, the goods dropped in, the list card read, the big cart
    // declined). The checkout then opens by itself, everything being bought.
    void loadBoughtShop(const std::vector<GamePanel>& departments) {
        ASSERT_NO_FATAL_FAILURE(loadShop(BoughtList(departments)));
        driver->advance(6.5f);
        ASSERT_TRUE(driver->tap("yellowCar"));
        driver->advance(17);
        ASSERT_TRUE(driver->tap("Canvas/panelHolder/ChooseBigCarPanel(Clone)/Card/CloseButton"));
        driver->advance(0.5f);
        ItemShowControler* goods = world().findComponent<ItemShowControler>();
        ASSERT_NE(goods, nullptr);
        for (const NeedToBuy& entry : model->needToBuy) goods->ShowItem(entry);
    }
    // The checkout of `items` bought items, opened by the hub once everything is bought.
    void openCheckout(int items) {
        ASSERT_NO_FATAL_FAILURE(loadBoughtShop(FirstDepartments(items)));
        for (int frame = 0; frame < 600 && !root; ++frame) {
            driver->step();
            root = world().findByName("CheckstandPanel(Clone)");
            if (!root) root = world().findByName("CheckstandPanel_Ipad(Clone)");
        }
        ASSERT_TRUE(root) << "the checkout did not open";
        driver->step(2);
    }
    // Opens `panel` through the hub's door, as the panel before it in the chain does; it must open.
    void openThroughHub(GamePanel panel) {
        GameControler* hub = world().findComponent<GameControler>();
        ASSERT_NE(hub, nullptr);
        BasePanel* opened = hub->OpenPanel(panel);
        ASSERT_NE(opened, nullptr) << GamePanelName(panel) << " did not open";
        root = &opened->node();
        driver->step();
    }
    // The shop with a bought list (the opening not played, so nothing else opens by itself) and
    // `panel` of the chain opened through the hub.
    void openInTheChain(GamePanel panel) {
        ASSERT_NO_FATAL_FAILURE(loadShop(BoughtList(FirstDepartments(5))));
        ASSERT_NO_FATAL_FAILURE(openThroughHub(panel));
    }
    // Wins so far of every sticker, as the preferences store holds them.
    std::array<int, kStickerCount> storedStickers() {
        std::array<int, kStickerCount> counts{};
        for (int i = 0; i < kStickerCount; ++i) counts[static_cast<size_t>(i)] = eng::Prefs::shared().getInt(SaveControler::KeyFor(i));
        return counts;
    }
    eng::Node* node(const std::string& path) const { return root ? root->find(path) : nullptr; }
    bool tapNode(const eng::Node* n) {
        if (!n) return false;
        driver->tapAt(driver->screenPositionOf(*n));
        return true;
    }

    // Draws the frame into visit-end/NAME.png, kept for the pixel reads that follow.
    void capture(const std::string& name) {
        const eng::Camera& camera = world().camera();
        if (!target || target->surface()->w != camera.screenWidth() || target->surface()->h != camera.screenHeight())
            target = std::make_unique<eng::OffscreenTarget>(camera.screenWidth(), camera.screenHeight());
        eng::SceneRenderer renderer(target->renderer());
        renderer.draw(world());
        std::string path = ::testing::TempDir() + "visit-end/" + name + ".png";
        EXPECT_TRUE(eng::savePng(target->renderer(), path)) << path;
    }
    // The colour drawn at the centre of `node` in the last capture.
    eng::test::Rgb pixelAt(const eng::Node& n) {
        eng::ScreenPoint at = driver->screenPositionOf(n);
        SDL_Surface* s = target->surface();
        return eng::test::pixelOf(s, static_cast<int>(at.x), s->h - 1 - static_cast<int>(at.y));
    }

    std::unique_ptr<eng::OffscreenTarget> target;
};

}  // namespace game::test
