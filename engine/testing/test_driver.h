// Drives a world headless for tests and automation: loads a scene or a
// template, steps frames at a fixed rate, taps and drags at a node's place on
// screen through the real pointer and event system, and reads back nodes,
// component fields, log lines and the recorded event stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace eng {

class TestDriver {
public:
    // A world with a screen of `width` x `height` pixels stepped `step` seconds a frame.
    explicit TestDriver(int width = 1920, int height = 1080, float step = 1.0f / 60.0f);

    World& world() { return world_; }
    float frameStep() const { return step_; }

    // ---- loading
    // Instantiates a node template at the top of the scene; null when it fails.
    Node* instantiate(std::string_view templatePath);
    // Builds a scene file ({"nodes": [...]}) as the loaded scene; false when it fails.
    bool loadSceneFile(std::string_view resourcePath);

    // ---- time
    void step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void advance(float seconds);

    // ---- input through the real event path
    // A node by path from the scene top ("Canvas/StartButton") or, failing that, by name.
    Node* node(std::string_view pathOrName) const;
    // Centre of the node's rect (or its position) in screen pixels, y up.
    ScreenPoint screenPositionOf(const Node& node) const;
    // Presses and releases at the node's place; false when there is no such active node.
    bool tap(std::string_view pathOrName);
    void tapAt(ScreenPoint screen);
    // Presses on the node, moves by `delta` screen pixels over `seconds`, releases.
    bool drag(std::string_view pathOrName, ScreenPoint delta, float seconds);
    void dragAt(ScreenPoint from, ScreenPoint delta, float seconds);

    // ---- reading back
    nlohmann::json fieldsOf(Component& component) const;
    nlohmann::json dump() const;
    // Log lines since the driver was made, optionally of one level only.
    std::vector<std::string> logLines() const;
    std::vector<std::string> logLines(log::Level level) const;
    bool logged(std::string_view text) const;
    const EventStream& events() const { return world_.events(); }

private:
    struct Line {
        log::Level level;
        std::string text;
    };
    World world_;
    float step_;
    std::vector<Line> lines_;
    log::ScopedListener listener_;
};

}  // namespace eng
