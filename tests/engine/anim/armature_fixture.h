// Test set-up for the armature tests: the store rooted at the armature
// fixtures, a world with a 1080-tall canvas stepped at an exact 1/16 s, the
// little figure (Figure/Figure) on a node, a journal of what its listeners
// heard at which game time, and the captured log lines.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"

namespace eng::test {

class ArmatureScene : public ::testing::Test, public LogCapture {
protected:
    // A power of two, so times and key times meet exactly.
    static constexpr float kStep = 0.0625f;

    World world;
    Node* canvas = world.createNode("Canvas");
    // "raise@0.25": what the listeners of listenTo() heard, at which game time.
    std::vector<std::string> heard;

    void SetUp() override {
        previousRoot_ = ResourceStore::instance().root();
        ResourceStore::instance().setRoot(TEST_FIXTURES "/anim");
        canvas->setLocalScale({0.01f, 0.01f, 1});
    }
    void TearDown() override { ResourceStore::instance().setRoot(previousRoot_); }

    // The figure on a new node under the canvas; it plays `animation` once
    // started. Started in the next frame, its animations keep the game's time.
    Armature* figure(const std::string& animation = "", const std::string& path = "Figure/Figure") {
        Node* n = world.createNode("Figure", canvas);
        auto* a = n->addComponent<Armature>();
        a->armature = path;
        a->animation = animation;
        return a;
    }
    // Journals every event `a` raises: "raise@0.25", "complete wave@2".
    void listenTo(Armature* a) {
        a->addListener([this](const ArmatureEvent& e) {
            std::ostringstream what;
            what << (e.type == ArmatureEvent::kComplete ? "complete " + e.name : e.name) << "@" << now();
            heard.push_back(what.str());
        });
    }
    double now() const { return world.clock().time(); }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) world.frame(kStep);
    }
    // Steps frames until the game time is `seconds`.
    void runTo(double seconds) {
        while (now() < seconds - 1e-9) world.frame(kStep);
    }
    void runFor(double seconds) { runTo(now() + seconds); }
    // A bone's local rotation (NaN for an unknown bone).
    static float rotationOf(Armature* a, const char* bone) {
        auto pose = a->boneLocal(bone);
        return pose ? pose->rotation : NAN;
    }

private:
    std::string previousRoot_;
};

}  // namespace eng::test
