// Test fixture for the physics tests: a world with a 1080-tall canvas (scale
// 0.01, so 100 layout units are one world unit), boxes placed in layout
// units, trigger journals, and frames of exactly one physics tick.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/world.h"

namespace eng::test {

// Writes each trigger call as "enter Apple" (phase and the other node's tag)
// into a journal that outlives the node.
class TriggerJournal : public Component, public TriggerHandler {
    ENG_COMPONENT(TriggerJournal)
public:
    explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void onTriggerEnter(const Contact& c) override { note("enter", c); }
    void onTriggerStay(const Contact& c) override { note("stay", c); }
    void onTriggerExit(const Contact& c) override { note("exit", c); }

private:
    void note(const char* phase, const Contact& c) {
        ASSERT_TRUE(c.other) << "a call about a node that is gone";
        EXPECT_EQ(c.other->tag(), c.otherTag);
        journal_.push_back(std::string(phase) + " " + c.otherTag);
    }
    std::vector<std::string>& journal_;
};

class PhysicsScene : public ::testing::Test {
protected:
    World world;
    Node* canvas = world.createNode("Canvas");

    void SetUp() override { canvas->setLocalScale({0.01f, 0.01f, 1}); }

    PhysicsWorld& physics() { return world.physics(); }

    // A node named and tagged `name` at `position` (layout units) with a box
    // collider of `size`, and a body of `type` when given.
    Node* box(const std::string& name, Vec2 position, Vec2 size, std::optional<BodyType> type = std::nullopt,
              Node* parent = nullptr) {
        Node* n = world.createNode(name, parent ? parent : canvas);
        n->setTag(name);
        n->setLocalPosition(position);
        if (type) n->addComponent<PhysicsBody>()->bodyType = *type;
        n->addComponent<BoxCollider>()->size = size;
        return n;
    }

    // Frames of one physics tick each.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) world.frame(Clock::kFixedStep);
    }

    // The name of the node a straight-down ray from high above world x meets, or "".
    std::string hitBelow(float worldX, bool hitTriggers = false) {
        auto hit = physics().raycast({worldX, 20}, {0, -1}, 40, hitTriggers);
        return hit && hit->node ? hit->node->name() : "";
    }

    // Warnings and errors logged so far.
    size_t problemsLogged() {
        size_t n = 0;
        for (auto& e : world.events().ofType("log"))
            if (e["level"] != "message") ++n;
        return n;
    }
};

}  // namespace eng::test
