// Trigger calls: enter, stay and exit on the ticks of an overlap, on both
// sides; nodes destroyed mid-overlap or inside a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_scene.h"

namespace eng::test {
namespace {

class PhysicsTriggerTest : public PhysicsScene {
protected:
    std::vector<std::string> basketCalls, appleCalls;

    // A static trigger basket at the origin, 100 wide, with a journal.
    Node* basket() {
        Node* b = box("Basket", {0, 0}, {100, 100});
        b->getComponent<BoxCollider>()->isTrigger = true;
        b->addComponent<TriggerJournal>(basketCalls);
        return b;
    }
    // A kinematic apple, 50 wide, with a journal.
    Node* apple(Vec2 at, const std::string& name = "Apple") {
        Node* a = box(name, at, {50, 50}, BodyType::Kinematic);
        a->addComponent<TriggerJournal>(appleCalls);
        return a;
    }
    // One tick; the calls it made on each side.
    std::pair<std::vector<std::string>, std::vector<std::string>> tickCalls() {
        basketCalls.clear();
        appleCalls.clear();
        tick();
        return {basketCalls, appleCalls};
    }
};

using Calls = std::vector<std::string>;

TEST_F(PhysicsTriggerTest, EnterOnceStayWhileOverlappingExitOnceAndThenNothing) {
    basket();
    Node* a = apple({-300, 0});
    // The boxes overlap while |x| < 75 layout units.
    struct Step {
        float x;
        Calls basket;
    };
    const Step steps[] = {
        {-200, {}}, {-100, {}}, {-50, {"enter Apple"}}, {0, {"stay Apple"}}, {50, {"stay Apple"}},
        {100, {"exit Apple"}}, {200, {}}, {300, {}}, {300, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        a->setLocalPosition({s.x, 0});
        auto [onBasket, onApple] = tickCalls();
        EXPECT_EQ(onBasket, s.basket);
        Calls mirrored;  // the apple hears the same about the basket
        for (const auto& call : s.basket) mirrored.push_back(call.substr(0, call.find(' ')) + " Basket");
        EXPECT_EQ(onApple, mirrored);
    }
}

// Keeps the other node of its last trigger enter.
struct Catch : Component, TriggerHandler {
    ENG_COMPONENT(Catch)
    Handle<Node> seen;
    void onTriggerEnter(const Contact& c) override { seen = c.other; }
};

TEST_F(PhysicsTriggerTest, ReportsTheOtherNodeAndNeedsABodyThatIsNotStatic) {
    basket();
    Node* moving = apple({20, 0});
    box("Shelf", {-40, 0}, {50, 50});                     // bare collider: static, no calls
    box("Crate", {40, 30}, {50, 50}, BodyType::Static);   // static body: no calls
    auto* catcher = world.findByName("Basket")->addComponent<Catch>();
    auto [onBasket, onApple] = tickCalls();
    EXPECT_EQ(onBasket, Calls{"enter Apple"});
    EXPECT_EQ(catcher->seen.get(), moving);
    EXPECT_EQ(physics().overlaps(*world.findByName("Basket")->getComponent<BoxCollider>()).size(), 3u);
}

TEST_F(PhysicsTriggerTest, TwoSolidCollidersMakeNoCalls) {
    Node* crate = box("Crate", {0, 0}, {100, 100});
    crate->addComponent<TriggerJournal>(basketCalls);
    apple({20, 0});
    tick(3);
    EXPECT_TRUE(basketCalls.empty());
    EXPECT_TRUE(appleCalls.empty());
    // The same overlap with a trigger in place of the crate makes calls.
    crate->destroy();
    basket();
    tick(3);
    EXPECT_FALSE(basketCalls.empty());
    EXPECT_FALSE(appleCalls.empty());
}

TEST_F(PhysicsTriggerTest, LeavingTheWorldMidOverlapEndsTheCallsAtOnce) {
    struct Case {
        const char* name;
        void (*leave)(Node&);
    };
    const Case cases[] = {
        {"node destroyed", [](Node& n) { n.destroy(); }},
        {"node deactivated", [](Node& n) { n.setActive(false); }},
        {"collider disabled", [](Node& n) { n.getComponent<BoxCollider>()->setEnabled(false); }},
        {"collider destroyed", [](Node& n) { n.getComponent<BoxCollider>()->destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* b = basket();
        Node* a = apple({0, 0});
        Handle<Node> kept(a);
        EXPECT_EQ(tickCalls().first, Calls{"enter Apple"});
        c.leave(*a);
        // Gone from the physics world in the same frame, before any tick.
        EXPECT_EQ(hitBelow(0), "");
        EXPECT_TRUE(physics().overlaps(*b->getComponent<BoxCollider>()).empty());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tickCalls(), (std::pair<Calls, Calls>{}));
        b->destroy();
        if (Node* left = kept.get()) left->destroy();
        tick();
    }
}

TEST_F(PhysicsTriggerTest, AnOverlapStartsAgainWhenTheNodeComesBack) {
    basket();
    Node* a = apple({0, 0});
    tick();
    a->setActive(false);
    tick();
    a->setActive(true);
    EXPECT_EQ(tickCalls().first, Calls{"enter Apple"});
    EXPECT_EQ(tickCalls().first, Calls{"stay Apple"});
}

// Destroys a node from its trigger enter call.
struct Destroyer : Component, TriggerHandler {
    ENG_COMPONENT(Destroyer)
    bool destroySelf = false;
    int enters = 0;
    void onTriggerEnter(const Contact& c) override {
        ++enters;
        if (destroySelf)
            node().destroy();
        else if (Node* other = c.other.get())
            other->destroy();
    }
};

TEST_F(PhysicsTriggerTest, AHandlerMayDestroyEitherNodeInsideItsCall) {
    for (bool destroySelf : {false, true}) {
        SCOPED_TRACE(destroySelf ? "destroys itself" : "destroys the other");
        Node* b = basket();
        auto* destroyer = b->addComponent<Destroyer>();
        destroyer->destroySelf = destroySelf;
        Handle<Component> keep(destroyer);
        apple({-10, 0}, "Apple");
        apple({10, 0}, "Pear");
        tickCalls();
        if (destroySelf) {
            EXPECT_FALSE(keep);
            EXPECT_LE(basketCalls.size(), 1u);  // the journal may have run before the destroyer
        } else {
            EXPECT_EQ(destroyer->enters, 2);
            EXPECT_EQ(world.findByName("Apple"), nullptr);
            EXPECT_EQ(world.findByName("Pear"), nullptr);
        }
        // Each apple heard at most its own enter, and nobody hears anything more.
        EXPECT_LE(appleCalls.size(), 2u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tickCalls(), (std::pair<Calls, Calls>{}));
        for (const char* name : {"Basket", "Apple", "Pear"})
            if (Node* n = world.findByName(name)) n->destroy();
        tick();
    }
}

}  // namespace
}  // namespace eng::test
