// A component's own calls (callback, whileAlive, after): they reach the component while it lives
// and do nothing once it is gone, and a delayed call runs once, when due.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/world.h"

namespace eng {
namespace {

// Writes what it hears to a journal outside it, so a call after it is gone would show.
struct Counter : Component {
    ENG_COMPONENT(Counter)
    std::vector<int>* journal = nullptr;
    void Hear(int value) { journal->push_back(value); }
    void HearOne() { journal->push_back(1); }
    bool HearTwo() {
        journal->push_back(2);
        return true;
    }
};

class OwnedCallsTest : public ::testing::Test {
protected:
    std::vector<int> heard;
    World world;
    Counter* counter = make("counter");

    Counter* make(const char* name, std::vector<int>* journal = nullptr) {
        Counter* c = world.createNode(name)->addComponent<Counter>();
        c->journal = journal ? journal : &heard;
        return c;
    }

    void step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
};

TEST_F(OwnedCallsTest, ACallReachesItsComponentWithItsArgumentsUntilTheComponentGoes) {
    // One call of each kind, made while the component lives and run again after it is destroyed.
    struct Case {
        const char* name;
        std::function<std::function<void()>(Counter&)> make;
        std::vector<int> heard;
    };
    std::vector<Case> cases = {
        {"method with an argument", [](Counter& c) { return c.callback(&Counter::Hear, 7); }, {7}},
        {"method that returns a value", [](Counter& c) { return c.callback(&Counter::HearTwo); }, {2}},
        {"a few lines", [](Counter& c) { return c.whileAlive<Counter>([](Counter& self) { self.Hear(5); }); }, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Counter* target = make("owner");
        std::function<void()> call = c.make(*target);
        call();
        EXPECT_EQ(heard, c.heard);
        call();
        EXPECT_EQ(heard.size(), 2 * c.heard.size()) << "runs each time it is called";
        target->node().destroy();
        call();
        EXPECT_EQ(heard.size(), 2 * c.heard.size()) << "nothing once its component is destroyed";
        step(1);
        call();
        EXPECT_EQ(heard.size(), 2 * c.heard.size()) << "nothing once its component is freed";
    }
}

TEST_F(OwnedCallsTest, AfterRunsTheMethodOnceWhenDue) {
    counter->after(0.25f, &Counter::Hear, 3);
    step(2);  // t = 0.2
    EXPECT_TRUE(heard.empty());
    step(1);  // t = 0.3
    EXPECT_EQ(heard, std::vector<int>{3});
    step(10);
    EXPECT_EQ(heard, std::vector<int>{3});
}

TEST_F(OwnedCallsTest, AfterEndsWithItsComponent) {
    std::vector<int> others;
    Counter* other = make("other", &others);
    other->after(0.25f, &Counter::HearOne);
    counter->after(0.25f, &Counter::HearOne);
    counter->destroy();  // the component alone goes; its node stays
    step(5);
    EXPECT_TRUE(heard.empty()) << "the destroyed component's call never runs";
    EXPECT_EQ(others, std::vector<int>{1}) << "the other component's call still runs";
}

}  // namespace
}  // namespace eng
