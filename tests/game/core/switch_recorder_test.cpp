// The switches reach the event stream when, and only when, one of them changes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/core/switch_recorder.h"
#include "game/core/tool_bool.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

// Checks that a SwitchRecorder node writes one "switches" event at its start and one more after a
// switch changes, carrying the value of each switch under its name. A table pairs those names with
// pointers to the static ToolBool flags, so the tests can set, flip and compare them in loops. The
// flags outlive a test, so the fixture saves them by table index before each one and puts them
// back afterwards.
struct Switch {
    const char* name;
    bool* value;
};

// Every switch by the name a script reads it under.
const std::array<Switch, 14> kSwitches = {{
    {"isCanHandle", &ToolBool::isCanHandle},
    {"isCanDragTheMap", &ToolBool::isCanDragTheMap},
    {"isCanSeeHellow", &ToolBool::isCanSeeHellow},
    {"isCanInstanceTheGamePanel", &ToolBool::isCanInstanceTheGamePanel},
    {"isOpeningPanel", &ToolBool::isOpeningPanel},
    {"isFruitCanClick", &ToolBool::isFruitCanClick},
    {"isDrinkCanClick", &ToolBool::isDrinkCanClick},
    {"isCommodityCanClick", &ToolBool::isCommodityCanClick},
    {"isToysCanClick", &ToolBool::isToysCanClick},
    {"isSugarCanClick", &ToolBool::isSugarCanClick},
    {"isCakeCanClick", &ToolBool::isCakeCanClick},
    {"isHaumberCanClick", &ToolBool::isHaumberCanClick},
    {"isFishCanClick", &ToolBool::isFishCanClick},
    {"isClothesCanClick", &ToolBool::isClothesCanClick},
}};

class SwitchRecorderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        for (size_t i = 0; i < kSwitches.size(); ++i) saved[i] = *kSwitches[i].value;
    }
    void TearDown() override {
        for (size_t i = 0; i < kSwitches.size(); ++i) *kSwitches[i].value = saved[i];
        CoreTest::TearDown();
    }
    std::array<bool, 14> saved{};
};

TEST_F(SwitchRecorderTest, RecordsTheSwitchesOnceAtStartAndAtEachChange) {
    // The reset turns isCanDragTheMap off, so setting it to true below is a real change. Stepping
    // three frames each time shows that unchanged frames add no event.
    ToolBool::ResetOnSceneLoad();
    world().createNode("Hub")->addComponent<SwitchRecorder>();
    driver->step(3);
    ASSERT_EQ(driver->events().ofType("switches").size(), 1u);
    ToolBool::isCanDragTheMap = true;
    driver->step(3);
    auto seen = driver->events().ofType("switches");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["isCanDragTheMap"], false);
    EXPECT_EQ(seen[1]["isCanDragTheMap"], true);
    EXPECT_EQ(seen[1]["isCanHandle"], ToolBool::isCanHandle);
}

// Flipping each switch in turn gives exactly one event, in which that switch and no other has changed.
TEST_F(SwitchRecorderTest, EachSwitchIsRecordedUnderItsOwnName) {
    // Known values before the recorder starts: a flag already on would make its first flip no
    // change, and the count below would fail.
    for (const Switch& s : kSwitches) *s.value = false;
    world().createNode("Hub")->addComponent<SwitchRecorder>();
    driver->step();
    auto events = driver->events().ofType("switches");
    ASSERT_EQ(events.size(), 1u);
    for (const Switch& s : kSwitches) EXPECT_EQ(events[0][s.name], false) << s.name;

    // Flips pile up: after the third one in the first pass three switches are on, and the second
    // pass turns them off in the same order. That makes 28 flips and, with the starting event, 29
    // events.
    for (bool to : {true, false}) {
        for (const Switch& flipped : kSwitches) {
            SCOPED_TRACE(std::string(flipped.name) + (to ? " on" : " off"));
            nlohmann::json before = driver->events().ofType("switches").back();
            *flipped.value = to;
            // The second frame would expose a change that is recorded twice.
            driver->step(2);
            auto now = driver->events().ofType("switches");
            ASSERT_EQ(now.size(), events.size() + 1) << "one event for one change";
            events = now;
            const nlohmann::json& after = events.back();
            for (const Switch& s : kSwitches) {
                // Comparing addresses picks out the flipped switch; the others must match the
                // previous event.
                bool expected = s.value == flipped.value ? to : before[s.name].get<bool>();
                EXPECT_EQ(after[s.name], expected) << s.name;
            }
            // 14 switches and 2 further keys make 16, so a switch recorded but absent from the
            // table fails here.
            EXPECT_EQ(after.size(), kSwitches.size() + 2) << "the switches, t and type";
        }
    }
}

}  // namespace
}  // namespace game::test
