// The game's three effect templates, built with instantiate, played and
// captured mid-flight offscreen into a PNG: colour around the effect,
// background far from it, and each effect over within its stated time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine_components.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"

namespace eng::test {
namespace {

// A 960 x 540 offscreen frame (two layout units a pixel) over the game's assets.
class ParticleCaptureTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;
    static constexpr int kBackground[3] = {60, 52, 70};

    void SetUp() override {
        ASSERT_NE(target.renderer(), nullptr);
        previousRoot_ = ResourceStore::instance().root();
        ResourceStore::instance().setRoot(ASSETS_DIR);
        registerEngineComponents();
        world.random().seed(11);
        world.camera().setScreenSize(kWidth, kHeight);
        canvas->setLocalScale({0.01f, 0.01f, 1});
        renderer.setClearColor({kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1});
    }
    void TearDown() override { ResourceStore::instance().setRoot(previousRoot_); }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.frame(1.0f / 60.0f);
    }
    // True when the pixel at a canvas point (layout units) differs from the background.
    bool coloured(Vec2 layout) {
        ScreenPoint screen = world.camera().worldToScreen(canvas->worldMatrix().apply(layout));
        int x = static_cast<int>(screen.x), y = kHeight - 1 - static_cast<int>(screen.y);
        SDL_Surface* s = target.surface();
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        lastColour_ = (r / 64) * 16 + (g / 64) * 4 + b / 64;
        return std::abs(r - kBackground[0]) + std::abs(g - kBackground[1]) + std::abs(b - kBackground[2]) > 24;
    }
    // Coloured samples every 4 units in the box of `half` units around `centre`,
    // and how many distinct colours they show (channels in steps of 64).
    std::pair<int, size_t> colouredAround(Vec2 centre, float half) {
        int count = 0;
        std::set<int> colours;
        for (float y = centre.y - half; y <= centre.y + half; y += 4)
            for (float x = centre.x - half; x <= centre.x + half; x += 4)
                if (coloured({x, y})) {
                    ++count;
                    colours.insert(lastColour_);
                }
        return {count, colours.size()};
    }

    OffscreenTarget target{kWidth, kHeight};
    World world;
    Node* canvas = world.createNode("Canvas");
    SceneRenderer renderer{target.renderer()};
    std::vector<std::string> problems;
    log::ScopedListener listener{[this](log::Level level, std::string_view text) {
        if (level != log::Level::Message) problems.emplace_back(text);
    }};

private:
    std::string previousRoot_;
    int lastColour_ = 0;
};

TEST_F(ParticleCaptureTest, GameEffectsBurstMidFlightAndEnd) {
    struct Case {
        const char* name;
        float capturedAt;  // seconds after play
        float overWithin;  // seconds after play
        size_t colours;    // distinct colours at least
    };
    const Case cases[] = {
        {"MyParticalSystem", 0.25f, 1.0f, 2},
        {"LookNice", 0.5f, 1.8f, 5},
        {"SmashEgg", 0.3f, 1.35f, 2},
    };
    const Vec2 centre{0, -100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        problems.clear();
        Node* root = instantiate(world, std::string("ParSystems/") + c.name, canvas);
        ASSERT_NE(root, nullptr);
        root->setLocalPosition(centre);
        auto* effect = root->getComponent<ParticleEffect>();
        ASSERT_NE(effect, nullptr);
        run(0.2f);
        EXPECT_FALSE(effect->isAlive()) << "the game starts it with play()";

        effect->play();
        run(c.capturedAt);
        renderer.draw(world);
        EXPECT_TRUE(savePng(target.renderer(), ::testing::TempDir() + "particle_capture/" + c.name + ".png"));
        auto [count, colours] = colouredAround(centre, 400);
        EXPECT_GT(count, 600) << "particles drawn around the effect";
        EXPECT_GE(colours, c.colours);
        const Vec2 far[] = {{-900, 500}, {900, 500}, {-900, -500}, {900, -500}, {0, 500}};
        for (Vec2 at : far) EXPECT_FALSE(coloured(at)) << "background at " << at.x << ", " << at.y;
        EXPECT_TRUE(problems.empty()) << problems.front();

        run(c.overWithin - c.capturedAt);
        EXPECT_FALSE(effect->isAlive());
        root->destroy();
        run(0.1f);
    }
}

}  // namespace
}  // namespace eng::test
