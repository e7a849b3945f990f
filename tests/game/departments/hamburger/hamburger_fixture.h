// Shared set-up for the hamburger counter tests: the department fixture with the counter's helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/departments/hamburger/hamburger_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

class HamburgerPanelTest : public DepartmentTest {
protected:
    static constexpr float kTapsOpenSeconds = 2.05f;  // taps are accepted 2 s after the panel opens
    static constexpr float kPlacedSeconds = 2.2f;     // a wanted filling has flown, dropped and wobbled
    static constexpr float kRejectedSeconds = 1.65f;  // a wrong filling is back in its button

    void openWanting(std::vector<int> parts) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::HamburgerPanel,
            {{0, GamePanel::DrinksPanel, 1, {}, false}, {1, GamePanel::HamburgerPanel, 0, std::move(parts), false}}));
        ASSERT_NE(panel(), nullptr);
        driver->advance(kTapsOpenSeconds);
    }
    HamburgerPanel* panel() const { return DepartmentTest::panel<HamburgerPanel>(); }
    std::string food(int part) const { return "Food" + std::to_string(part); }
    eng::Node* stack() const { return root->find("Stack"); }
    // The fillings lying on the stack: its children with a physics body.
    size_t onStack() const {
        size_t n = 0;
        for (size_t i = 0; i < stack()->childCount(); ++i) n += stack()->child(i)->getComponent<eng::PhysicsBody>() != nullptr;
        return n;
    }
    size_t bodies() { return world().findComponents<eng::PhysicsBody>().size(); }
    void place(int part) {
        ASSERT_TRUE(driver->tap(food(part)));
        driver->advance(kPlacedSeconds);
    }
};

}  // namespace game::test
