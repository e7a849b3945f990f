// Test fixture for the renderer tests: an offscreen 384 x 216 target (five
// layout units a pixel), a world with a 1080-tall canvas, sprites from the
// render fixtures, pixel read-back at canvas points and captured log lines.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

namespace eng::test {

// A pixel colour with 0..255 channels.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool near(Rgb o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};
inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb kBackground{40, 40, 40};
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
constexpr Color kRedTint{1, 0, 0, 1}, kGreenTint{0, 1, 0, 1}, kBlueTint{0, 0, 1, 1}, kYellowTint{1, 1, 0, 1};

class RenderScene : public ::testing::Test, public LogCapture {
protected:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 216;

    OffscreenTarget target{kWidth, kHeight};
    World world;
    Node* canvas = world.createNode("Canvas");
    SceneRenderer renderer{target.renderer()};

    void SetUp() override {
        ASSERT_NE(target.renderer(), nullptr);
        previousRoot_ = ResourceStore::instance().root();
        ResourceStore::instance().setRoot(TEST_FIXTURES "/render");
        canvas->setLocalScale({0.01f, 0.01f, 1});
        world.camera().setScreenSize(kWidth, kHeight);
        renderer.setClearColor({kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1});
    }
    void TearDown() override { ResourceStore::instance().setRoot(previousRoot_); }

    // A node under `parent` (the canvas when null) at `position` in layout units.
    Node* node(const std::string& name, Node* parent = nullptr, Vec2 position = {}) {
        Node* n = world.createNode(name, parent ? parent : canvas);
        n->setLocalPosition(position);
        return n;
    }
    // A node with a RectSize of `size` and an Image of the fixture sprite `sprite` tinted `tint`.
    Image* picture(const std::string& name, Node* parent, Vec2 position, Vec2 size, const std::string& sprite,
                   Color tint = Color::white()) {
        Node* n = node(name, parent, position);
        n->addComponent<RectSize>()->size = size;
        auto* image = n->addComponent<Image>();
        image->sprite = ResourceStore::instance().sprite(sprite);
        image->color = tint;
        return image;
    }

    void draw() { renderer.draw(world); }

    // The pixel at a point in canvas layout units (y up, (0, 0) the centre).
    Rgb pixelAt(Vec2 layout) {
        ScreenPoint screen = world.camera().worldToScreen(canvas->worldMatrix().apply(layout));
        return pixelAtScreen(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }
    // The pixel at SDL coordinates (y down).
    Rgb pixelAtScreen(int x, int y) {
        SDL_Surface* s = target.surface();
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
        Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return {r, g, b};
    }


private:
    std::string previousRoot_;
};

// One pixel check: what should be at a canvas point.
struct PixelCheck {
    const char* what;
    Vec2 at;  // layout units
    Rgb expected;
    int tolerance = 2;
};

}  // namespace eng::test
