// Shared set-up for the sweets counter tests: the department fixture with the counter's own helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/core/item_catalog.h"
#include "game/departments/sugar/sugar_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

inline constexpr const char* kAllSweets[] = {"Sugar", "Jelly", "Seeds", "Cake", "Dount", "Chocolata"};

class SugarPanelTest : public DepartmentTest {
protected:
    static constexpr float kScoopSeconds = 1.15f;  // a scoop's sequence, and a frame
    static constexpr float kPourSeconds = 3.5f;    // to the jar, tip, pieces, back; and a frame

    void openWanting(SugarType kind) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::SugarPanel,
            {{0, GamePanel::DrinksPanel, 1, {}, false}, {1, GamePanel::SugarPanel, static_cast<int>(kind), {}, false}}));
        ASSERT_NE(panel(), nullptr);
    }
    SugarPanel* panel() const { return DepartmentTest::panel<SugarPanel>(); }
    eng::Node* bin(const std::string& kind) const { return root->find("Counter/" + kind); }
    eng::Node* jar(SugarType kind) const { return panel()->rongqis[static_cast<size_t>(kind)].get(); }
    eng::Node* spoonNode() const { return root->find("Counter/Spoon"); }
    int count(SugarType kind) const { return panel()->thisItemHaveCount[static_cast<size_t>(kind)]; }
    size_t pieces(SugarType kind) const { return panel()->PiecesIn(kind).size(); }
    // Every physics body in the world, wherever it is.
    size_t bodies() { return world().findComponents<eng::PhysicsBody>().size(); }

    // A bin tap that fills the spoon, then a second tap on the same bin that pours it.
    void scoop(const std::string& kind) {
        ASSERT_TRUE(driver->tap(kind));
        driver->advance(kScoopSeconds);
    }
    void pour(const std::string& kind) {
        ASSERT_TRUE(driver->tap(kind));
        driver->advance(kPourSeconds);
    }
    void spoonful(const std::string& kind) {
        ASSERT_NO_FATAL_FAILURE(scoop(kind));
        ASSERT_NO_FATAL_FAILURE(pour(kind));
    }
};

}  // namespace game::test
