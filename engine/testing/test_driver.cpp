// Test driver: fixed-step frames and input at nodes' screen positions.
#include "engine/testing/test_driver.h"

#include <cmath>

#include "engine/automation/node_locator.h"
#include "engine/input/pointer.h"
#include "engine/automation/dump.h"
#include "engine/resources/template.h"

namespace eng {

// The listener writes into lines_, so lines_ must stay declared before listener_: it is then built
// earlier and destroyed later.
TestDriver::TestDriver(int width, int height, float step)
    : step_(step), listener_([this](log::Level level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      }) {
    world_.camera().setScreenSize(width, height);
}

Node* TestDriver::instantiate(std::string_view templatePath) { return eng::instantiate(world_, templatePath, nullptr); }

bool TestDriver::loadSceneFile(std::string_view resourcePath) {
    // The builder stays installed after this call, so it needs its own copy of the path. It
    // ignores the index, so a later loadScene() of any number rebuilds this same file.
    std::string path(resourcePath);
    world_.setSceneBuilder([path](World& w, int) { return eng::loadSceneFile(w, path); });
    world_.loadSceneNow(0);
    // Success means at least one top-level node exists; a file that yields no nodes counts as
    // failed.
    return world_.sceneRoot().childCount() > 0;
}

void TestDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) world_.frame(step_);
}

void TestDriver::advance(float seconds) {
    // Rounds up to whole frames: at 1/60 s, 0.51 s is 30.6 steps and so 31 frames. The small
    // subtraction keeps a quotient such as 30.00001 from costing an extra frame. Zero or negative
    // seconds step nothing.
    int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-4f));
    step(frames > 0 ? frames : 0);
}

Node* TestDriver::node(std::string_view pathOrName) const {
    // The path look-up also finds inactive nodes; the fallback by name finds active ones only.
    if (Node* n = world_.findByPath(pathOrName)) return n;
    return world_.findByName(pathOrName);
}

ScreenPoint TestDriver::screenPositionOf(const Node& n) const {
    return eng::screenPositionOf(const_cast<World&>(world_), n);
}

bool TestDriver::tap(std::string_view pathOrName) {
    Node* n = locateNode(world_, pathOrName);
    if (!n || !n->activeInHierarchy()) return false;
    tapAt(screenPositionOf(*n));
    return true;
}

void TestDriver::tapAt(ScreenPoint screen) {
    // Press and release each get a frame of their own, because pointer events are handled at the
    // start of a frame. A tap thus costs two frames.
    world_.pointer().down(screen);
    step();
    world_.pointer().up(screen);
    step();
}

bool TestDriver::drag(std::string_view pathOrName, ScreenPoint delta, float seconds) {
    Node* n = locateNode(world_, pathOrName);
    if (!n || !n->activeInHierarchy()) return false;
    dragAt(screenPositionOf(*n), delta, seconds);
    return true;
}

void TestDriver::dragAt(ScreenPoint from, ScreenPoint delta, float seconds) {
    // At least one move is made, even for zero seconds. The press and the release add a frame
    // each, so 31 moves take 33 frames.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / step_)));
    world_.pointer().down(from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // Each position is computed from the start point, so rounding does not build up. With 4
        // frames t is 0.25, 0.5, 0.75 and 1, which puts the pointer at the end point before the
        // release.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        world_.pointer().move(from + delta * t);
        step();
    }
    world_.pointer().up(from + delta);
    step();
}

nlohmann::json TestDriver::fieldsOf(Component& component) const { return dumpFields(component); }

nlohmann::json TestDriver::dump() const { return dumpWorld(const_cast<World&>(world_)); }

std::vector<std::string> TestDriver::logLines() const {
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<std::string> TestDriver::logLines(log::Level level) const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool TestDriver::logged(std::string_view text) const {
    // A case-sensitive substring match over all levels; an empty text matches as soon as one line
    // was collected.
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace eng
