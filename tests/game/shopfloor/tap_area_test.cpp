// Tap areas on every screen shape: everything tappable lies on the screen from 800 × 600 to
// 3440 × 1440 and in portrait, every tap target answers at least 5 % of the screen's width across
// at 16:9, 20:9 and 21:9 (departments, the end of the visit and the offers on every shape), and a
// list icon answers over its whole slot circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/resource_store.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/raycast.h"
#include "engine/scene/rect_size.h"
#include "engine/ui/tap_area.h"
#include "game/departments/fish/catch_fish_ad_panel.h"
#include "game/departments/fish/fish_panel.h"
#include "game/hub/game_controler.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {
namespace {

constexpr Screen kAllShapes[] = {{1080, 1920}, {800, 600}, {1024, 768}, {2400, 1080}, {3440, 1440}};
constexpr Screen kWideShapes[] = {{1920, 1080}, {2400, 1080}, {2520, 1080}};

// The moments a child sees: the title, the carts, the list card, the big cart offer (its close
// button shown) and the drinks fridge.
enum class Moment { Title, Carts, ListCard, Offer, Fridge };
const char* name(Moment m) {
    static const char* names[] = {"title", "carts", "list card", "offer", "fridge"};
    return names[static_cast<int>(m)];
}

class TapAreaTest : public DepartmentTest {
protected:
    // Brings a fresh world at `screen` to `moment`; false (with a failure) when it cannot.
    void reach(Moment moment, Screen screen) {
        restart(screen.width, screen.height);
        if (moment == Moment::Title) {
            ASSERT_TRUE(driver->loadSceneFile("Scenes/Title"));
            driver->advance(2.0f);
            return;
        }
        if (moment == Moment::Fridge) {
            ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::DrinksPanel, {{0, GamePanel::DrinksPanel, 3, {}, false}}));
            driver->advance(1.0f);
            return;
        }
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Main"));
        driver->advance(6.5f);
        if (moment == Moment::Carts) return;
        ASSERT_TRUE(driver->tap("yellowCar"));
        ASSERT_TRUE(advanceUntil("ItemListNeedToBuyPanel(Clone)", 8.0f)) << "no list card";
        driver->advance(1.0f);
        if (moment == Moment::ListCard) return;
        ASSERT_TRUE(advanceUntil("ChooseBigCarPanel(Clone)", 10.0f)) << "no offer";
        driver->advance(5.5f);  // the close button shows after 5 s
        ASSERT_NE(world().findByName("CloseButton"), nullptr);
    }
    bool advanceUntil(const std::string& node, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (world().findByName(node)) return true;
            driver->advance(0.1f);
        }
        return world().findByName(node) != nullptr;
    }

    // Every node a tap could reach now: in draw order, taking taps, with a handler of its own.
    std::vector<eng::Node*> tapTargets() {
        std::vector<eng::Node*> out;
        for (const eng::DrawEntry& e : entries())
            if (eng::isTapTarget(*e.node) && eng::takesTaps(*e.node)) out.push_back(e.node);
        return out;
    }
    const std::vector<eng::DrawEntry>& entries() {
        list_.build(world());
        return list_.entries();
    }
    // The node's tap area on the screen, cut by the masks around it (what lies outside a mask
    // takes no taps); false when nothing of it is left.
    bool reachableArea(const eng::DrawEntry& e, eng::ScreenRect& area) {
        if (!eng::tapAreaOnScreen(*e.node, world().camera(), area)) return false;
        for (int clip = e.clip; clip >= 0; clip = list_.masks()[clip].outer) {
            eng::LocalRect r;
            const eng::Node& mask = *list_.masks()[clip].node;
            if (!eng::drawnTapRect(mask, r)) continue;
            eng::ScreenPoint lo = world().camera().worldToScreen(mask.worldMatrix().apply(r.min));
            eng::ScreenPoint hi = world().camera().worldToScreen(mask.worldMatrix().apply(r.max));
            area.min = {std::max(area.min.x, std::min(lo.x, hi.x)), std::max(area.min.y, std::min(lo.y, hi.y))};
            area.max = {std::min(area.max.x, std::max(lo.x, hi.x)), std::min(area.max.y, std::max(lo.y, hi.y))};
        }
        return area.min.x < area.max.x && area.min.y < area.max.y;
    }
    eng::DrawList list_;
    // The floor scrolls past the screen by design; its carts are checked by name.
    static bool onTheFloor(const eng::Node& node) {
        for (const eng::Node* n = &node; n; n = n->parent())
            if (n->name() == "MainBG") return true;
        return false;
    }
    static bool isCart(const eng::Node& node) { return node.name() == "yellowCar" || node.name() == "purpleCar"; }

    // The node's rect centre on the screen.
    eng::ScreenPoint centreOf(const eng::Node& node) {
        const eng::RectSize* rect = node.getComponent<eng::RectSize>();
        eng::Vec2 local = (rect->min() + rect->max()) * 0.5f;
        return world().camera().worldToScreen(node.worldMatrix().apply(local));
    }
    bool hitAt(const eng::Node& node, eng::ScreenPoint at) {
        std::vector<eng::Node*> hits = eng::raycastUI(world(), at);
        return std::find(hits.begin(), hits.end(), &node) != hits.end();
    }
    // Every tap target off the floor now: on the screen and answering a finger 5 % of the width
    // across anywhere over its centre. The number measured under the panel holder.
    int expectOnScreenAndFingerSized(Screen screen) {
        float half = 0.05f * static_cast<float>(screen.width) * 0.5f - 1.0f;  // 5 % of the width across
        int measured = 0;
        for (const eng::DrawEntry& e : entries()) {
            eng::Node* node = e.node;
            if (!eng::isTapTarget(*node) || !eng::takesTaps(*node) || onTheFloor(*node)) continue;
            eng::ScreenRect area;
            if (!reachableArea(e, area)) continue;
            EXPECT_GE(area.min.x, -1.0f) << node->path();
            EXPECT_GE(area.min.y, -1.0f) << node->path();
            EXPECT_LE(area.max.x, static_cast<float>(screen.width) + 1) << node->path();
            EXPECT_LE(area.max.y, static_cast<float>(screen.height) + 1) << node->path();
            eng::ScreenPoint c = centreOf(*node);
            if (!hitAt(*node, c)) continue;
            for (eng::ScreenPoint delta : {eng::ScreenPoint{half, 0}, {-half, 0}, {0, half}, {0, -half}})
                EXPECT_TRUE(hitAt(*node, c + delta)) << node->path() << " misses " << delta.x << "," << delta.y;
            measured += node->path().find("panelHolder") != std::string::npos;
        }
        return measured;
    }
};

TEST_F(TapAreaTest, EverythingTappableLiesOnTheScreenAtEverySize) {
    for (Moment moment : {Moment::Title, Moment::Carts, Moment::ListCard, Moment::Offer, Moment::Fridge})
        for (Screen screen : kAllShapes) {
            SCOPED_TRACE(std::string(name(moment)) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            ASSERT_NO_FATAL_FAILURE(reach(moment, screen));
            int checked = 0;
            for (const eng::DrawEntry& e : entries()) {
                eng::Node* node = e.node;
                if (!eng::isTapTarget(*node) || !eng::takesTaps(*node)) continue;
                if (onTheFloor(*node) && !(moment == Moment::Carts && isCart(*node))) continue;
                eng::ScreenRect area;
                if (!reachableArea(e, area)) continue;  // wholly masked away
                const float slack = 1.0f;
                EXPECT_GE(area.min.x, -slack) << node->path();
                EXPECT_GE(area.min.y, -slack) << node->path();
                EXPECT_LE(area.max.x, static_cast<float>(screen.width) + slack) << node->path();
                EXPECT_LE(area.max.y, static_cast<float>(screen.height) + slack) << node->path();
                ++checked;
            }
            EXPECT_GE(checked, moment == Moment::Carts ? 4 : 1) << "tap targets checked";
        }
}

// Probes the ray cast itself around each target's centre: a finger 5 % of the width across,
// anywhere over it, still lands on it.
TEST_F(TapAreaTest, EveryTapTargetAnswersAFingerFivePercentOfTheWidthAcross) {
    for (Moment moment : {Moment::Carts, Moment::ListCard, Moment::Offer, Moment::Fridge})
        for (Screen screen : kWideShapes) {
            SCOPED_TRACE(std::string(name(moment)) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            ASSERT_NO_FATAL_FAILURE(reach(moment, screen));
            if (moment == Moment::ListCard) {
                // The list bar shows once the card has gone: measure it too.
                driver->advance(1.5f);
            }
            float half = eng::kMinTapFraction * static_cast<float>(screen.width) * 0.5f - 1.0f;
            int checked = 0;
            for (eng::Node* node : tapTargets()) {
                eng::ScreenPoint c = centreOf(*node);
                if (!hitAt(*node, c)) continue;  // masked away or scrolled off: nothing to measure
                for (eng::ScreenPoint d : {eng::ScreenPoint{half, 0}, {-half, 0}, {0, half}, {0, -half}})
                    EXPECT_TRUE(hitAt(*node, c + d)) << node->path() << " misses a tap " << d.x << "," << d.y
                                                     << " px from its centre";
                ++checked;
            }
            EXPECT_GE(checked, 2) << "tap targets measured";
        }
}

// Every department built so far, on every shape: its tap targets on the screen and never smaller
// than the 5 % floor (the engine's minimum applies to department templates as they land).
TEST_F(TapAreaTest, EveryDepartmentsTapTargetsAreOnScreenAndFingerSized) {
    std::vector<Screen> screens(std::begin(kAllShapes), std::end(kAllShapes));
    screens.push_back({2520, 1080});
    int departments = 0;
    for (const DepartmentFacts& d : AllDepartments()) {
        if (!eng::ResourceStore::instance().filePath(eng::ResourceKind::Json, "UIPanel/" + GamePanelName(d.panel))) continue;
        ++departments;
        for (Screen screen : screens) {
            SCOPED_TRACE(GamePanelName(d.panel) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            restart(screen.width, screen.height);
            ASSERT_NO_FATAL_FAILURE(openDepartment(d.panel, {{0, d.panel, d.listIds.front(), {}, false}}));
            driver->advance(1.0f);
            EXPECT_GE(expectOnScreenAndFingerSized(screen), 1) << "the panel takes taps somewhere";
        }
    }
    EXPECT_GE(departments, 3);
}

// The end of the visit and the big-net offer, on every shape and at 20:9: each act's buttons (the
// close buttons, the eggs and their cards, the album's arrows) and the offer's watch and close
// buttons answer a finger 5 % of the width across.
TEST_F(TapAreaTest, TheEndOfTheVisitAndTheBigNetOfferAnswerAFingerFivePercentOfTheWidthAcross) {
    std::vector<Screen> screens(std::begin(kAllShapes), std::end(kAllShapes));
    for (Screen screen : screens) {
        for (GamePanel act : {GamePanel::CheckstandPanel, GamePanel::RoleEggsPanel, GamePanel::SmashingTheEggPanel,
                              GamePanel::StickersPanel}) {
            SCOPED_TRACE(GamePanelName(act) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            restart(screen.width, screen.height);
            std::vector<NeedToBuy> bought = {{0, GamePanel::DrinksPanel, 3, {}, true}, {1, GamePanel::ToysPanel, 2, {}, true}};
            ASSERT_NO_FATAL_FAILURE(loadShop(bought));
            GameControler* hub = world().findComponent<GameControler>();
            ASSERT_NE(hub, nullptr);
            ASSERT_NE(hub->OpenPanel(act), nullptr);
            driver->advance(6.0f);  // every close button and card has come
            EXPECT_GE(expectOnScreenAndFingerSized(screen), 1) << "the act takes taps somewhere";
        }
        SCOPED_TRACE("the big-net offer at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        restart(screen.width, screen.height);
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::FishPanel, {{0, GamePanel::FishPanel, 2, {}, false}}));
        FishPanel* fish = panel<FishPanel>();
        ASSERT_NE(fish, nullptr);
        fish->ShowADPanel();
        driver->advance(3.5f);  // its close button has come
        ASSERT_TRUE(fish->fishAD->ADclosebutton->node().activeInHierarchy());
        EXPECT_GE(expectOnScreenAndFingerSized(screen), 2) << "the watch and close buttons";
    }
}

TEST_F(TapAreaTest, AListIconAnswersOverItsWholeSlotCircle) {
    for (Screen screen : kWideShapes) {
        ASSERT_NO_FATAL_FAILURE(reach(Moment::Offer, screen));
        eng::Node* slot = world().findByPath("Canvas/DrrectionUI/ItemView/ItemOffset/ItemHolder/Item0");
        ASSERT_NE(slot, nullptr);
        eng::Node* icon = slot->child(0);
        const eng::RectSize* rect = slot->getComponent<eng::RectSize>();
        // Just inside the drawn circle, in the slot's own units, in eight directions.
        float r = rect->size.x * 0.5f * 0.95f;
        int hit = 0;
        for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 3.14159265f / 4;
            eng::Vec2 local{r * std::cos(a), r * std::sin(a)};
            eng::ScreenPoint at = world().camera().worldToScreen(slot->worldMatrix().apply(local));
            hit += hitAt(*icon, at);
            EXPECT_TRUE(hitAt(*icon, at)) << "direction " << k << " at " << screen.width;
        }
        EXPECT_EQ(hit, 8);
    }
}

}  // namespace
}  // namespace game::test
