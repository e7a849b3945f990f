// Shared set-up for the claw machine tests: the department fixture with the machine's own helpers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/item_catalog.h"
#include "game/departments/toys/toys_panel.h"
#include "tests/game/panels/department_fixture.h"

namespace game::test {

// Every toy, by its ToyType name, which is also its node's name in the machine.
inline constexpr const char* kAllToys[] = {"Hippo", "Duck", "Rabbit", "Penguin", "Monkey"};

// The claw machine's fixed numbers: seconds, and local places in layout units.
struct Claw {
    static constexpr float kClawSeconds = 0.2f;       // the fingers open or close
    static constexpr float kLowerSpeed = 500;         // units a second, down and up
    static constexpr float kLiftedY = 785;            // the carriage carrying
    static constexpr float kChuteX = -223;            // the carriage over the chute
    static constexpr float kHomeX = 0;
    static constexpr float kDropSeconds = 1.2f;       // down the chute, the carriage home
    static constexpr float kDroppedToY = -667;        // the fallen toy under toyHolder
    static constexpr float kVanishSeconds = 0.3f;     // the fallen toy fades away
    static constexpr float kFlySeconds = 1.2f;        // the caught toy up to the wanted picture
    static constexpr eng::Vec3 kPrizeDoorPlace{8, -721, 0};
};

// The shop with a list that holds a drink first and then the wanted toy, and the machine opened over it.
class ToysPanelTest : public DepartmentTest {
protected:
    void openWanting(ToyType toy) {
        ASSERT_NO_FATAL_FAILURE(openDepartment(
            GamePanel::ToysPanel, {{0, GamePanel::DrinksPanel, 2, {}, false}, {1, GamePanel::ToysPanel, static_cast<int>(toy), {}, false}}));
    }

    ToysPanel* panel() const { return DepartmentTest::panel<ToysPanel>(); }
    eng::Node* toy(const std::string& name) const { return root->find("Machine/Glass/ClawFrame/" + name); }
    eng::Node* carriage() const { return root->find("Machine/Glass/ClawFrame/toysHandle"); }
    eng::Node* inDoor() const { return root->find("Machine/PrizeHole/cashedToy"); }
    // The active stages of the prize door, by name.
    std::vector<std::string> doorShown() const {
        std::vector<std::string> shown;
        for (const char* stage : {"closeDoor", "half3_4", "openHalf", "openDoor"})
            if (root->find(std::string("Machine/") + stage)->activeSelf()) shown.push_back(stage);
        return shown;
    }
    // Longer than any whole catch, from the tap until the prize door stands open: 2.6 s, the travel
    // (up to 4.2 s to the far end), the way down and up and the carry.
    static constexpr float kCatchAndTravel = 11.0f;
    // Steps frames until `done` holds, for at most `seconds`; whether it came to hold.
    template <class Done>
    bool stepUntil(Done done, float seconds) {
        for (double end = world().clock().time() + seconds; !done(); driver->step())
            if (world().clock().time() > end) return false;
        return true;
    }
    // Taps `name` in the machine and waits until it shows in the open prize door.
    void catchToy(const std::string& name) {
        ASSERT_TRUE(driver->tap(name));
        ASSERT_TRUE(stepUntil([this] { return panel()->isToyWaitingInDoor(); }, kCatchAndTravel)) << name;
    }
    // Taps the toy in the prize door and waits until it has been judged.
    void sendUp() {
        ASSERT_TRUE(driver->tap("cashedToy"));
        driver->advance(Claw::kFlySeconds + 0.05f);
    }
};

}  // namespace game::test
