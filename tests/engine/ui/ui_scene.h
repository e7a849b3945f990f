// Test fixture for the UI tests: a world with a 1080-tall canvas, helpers to
// add elements in layout units, and pointer input through the real frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/raycast.h"
#include "engine/scene/rect_size.h"

namespace eng::test {

class UiScene : public ::testing::Test {
protected:
    World world;
    Node* canvas = world.createNode("Canvas");

    void SetUp() override { canvas->setLocalScale({0.01f, 0.01f, 1}); }

    // A tappable element: a RectSize of `size` and an Image, centred at `position`.
    Node* element(const std::string& name, Node* parent, Vec2 position = {}, Vec2 size = {100, 100}) {
        Node* n = world.createNode(name, parent ? parent : canvas);
        n->setLocalPosition(position);
        n->addComponent<RectSize>()->size = size;
        n->addComponent<Image>();
        return n;
    }

    // The screen point of a point in canvas layout units.
    ScreenPoint screenAt(Vec2 layout) { return world.camera().worldToScreen(canvas->worldMatrix().apply(layout)); }
    ScreenPoint screenOf(const Node* node) { return world.camera().worldToScreen(node->position().xy()); }

    // Names of the UI elements under a screen point, topmost first.
    std::vector<std::string> namesAt(ScreenPoint screen) {
        std::vector<std::string> names;
        for (Node* n : raycastUI(world, screen)) names.push_back(n->name());
        return names;
    }

    // Pointer input, each applied by one frame.
    void step() { world.frame(1 / 60.f); }
    void press(ScreenPoint screen) {
        world.pointer().down(screen);
        step();
    }
    void moveTo(ScreenPoint screen) {
        world.pointer().move(screen);
        step();
    }
    void release(ScreenPoint screen) {
        world.pointer().up(screen);
        step();
    }
    void tap(ScreenPoint screen) {
        press(screen);
        release(screen);
    }
};

}  // namespace eng::test
