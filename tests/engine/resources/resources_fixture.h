// Shared test set-up for the resource tests: Wiring, a component with a field
// of every kind that records what it saw when created, and a fixture that
// points the store at the test assets and captures log lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace eng::resources_test {

// The creation steps of every Wiring, in the order they ran.
inline std::vector<std::string>& createJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class Wiring : public Component {
    ENG_COMPONENT(Wiring)
public:
    enum class Mode { Idle, Busy, Done };

    Handle<Node> target;
    Handle<Image> targetImage;
    std::vector<Handle<Node>> targets;
    std::vector<Handle<Image>> images;
    float speed = 1;
    int count = 3;
    bool flag = false;
    std::string label = "unset";
    Vec2 offset;
    Vec3 place;
    Color tint;
    SpritePtr icon;
    Mode mode = Mode::Idle;
    std::vector<int> ids;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<Vec3> path;
    std::vector<SpritePtr> frames;

    void fields(Fields& f) override {
        f("target", target);
        f("targetImage", targetImage);
        f("targets", targets);
        f("images", images);
        f("speed", speed);
        f("count", count);
        f("flag", flag);
        f("label", label);
        f("offset", offset);
        f("place", place);
        f("tint", tint);
        f("icon", icon);
        f("mode", mode);
        f("ids", ids);
        f("weights", weights);
        f("names", names);
        f("path", path);
        f("frames", frames);
    }

    // Records its node, its target, its speed and how many Wirings in the
    // whole tree still lacked a target at this moment.
    void onCreate() override {
        const Node* top = &node();
        while (top->parent()) top = top->parent();
        int unwired = 0;
        for (Wiring* w : top->getComponentsInChildren<Wiring>(true))
            if (!w->target) ++unwired;
        createJournal().push_back(node().name() + " target=" + (target ? target->name() : "none") +
                                  " speed=" + std::to_string(speed) + " unwired=" + std::to_string(unwired));
    }
};

// Store rooted at the test assets, engine and test components registered,
// log lines captured.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = ResourceStore::instance().root();
        ResourceStore::instance().setRoot(TEST_FIXTURES);
        registerEngineComponents();
        ComponentRegistry::instance().add<Wiring>();
        createJournal().clear();
    }
    void TearDown() override { ResourceStore::instance().setRoot(previousRoot_); }

    // Captured lines at `level`.
    std::vector<std::string> lines(log::Level level) const {
        std::vector<std::string> out;
        for (auto& [l, text] : log_)
            if (l == level) out.push_back(text);
        return out;
    }
    std::vector<std::string> errors() const { return lines(log::Level::Error); }
    std::vector<std::string> warnings() const { return lines(log::Level::Warning); }

    World world;
    std::vector<std::pair<log::Level, std::string>> log_;
    log::ScopedListener listener_{[this](log::Level level, std::string_view text) {
        log_.emplace_back(level, std::string(text));
    }};

private:
    std::string previousRoot_;
};

}  // namespace eng::resources_test
