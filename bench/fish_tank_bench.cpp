// Cost of the fish tank as the game runs it: one frame of the full tank (ten swimming creatures, the
// turtle, the rising bubbles and the small-bubble stream) once it has run for a while, with a cast
// every few seconds so the net closes on the physics ticks; and drawing that frame at 1920 x 1080
// with the software renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/input/pointer.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"
#include "game/core/tool_bool.h"
#include "game/game_registry.h"

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 60.0f;

// The fish panel alone in a world, run for 12 s so the bubble waves and the pool are at full size.
std::unique_ptr<World> fullTank() {
    game::registerGameComponents();
    ResourceStore::instance().setRoot(ASSETS_DIR);
    Audio::instance().setBackend(std::make_unique<RecordingBackend>());
    game::ToolBool::ResetOnSceneLoad();
    auto world = std::make_unique<World>();
    world->camera().setScreenSize(1920, 1080);
    Node* canvas = nullptr;
    if (!loadSceneFile(*world, "Scenes/Main")) return nullptr;
    canvas = world->findByName("panelHolder");
    if (!canvas || !instantiate(*world, "UIPanel/FishPanel", canvas)) return nullptr;
    for (int i = 0; i < 60 * 12; ++i) world->frame(kFrame);
    return world;
}

void BM_FishTankFrame(benchmark::State& state) {
    auto world = fullTank();
    if (!world) {
        state.SkipWithError("the fish tank did not open");
        return;
    }
    bench::AllocationCounter allocations;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 150 == 0) world->pointer().down({960, 500});  // a cast every 2.5 s
        if (frame % 150 == 2) world->pointer().up({960, 500});
        world->frame(kFrame);
    }
    allocations.report(state);
}
BENCHMARK(BM_FishTankFrame)->Unit(benchmark::kMillisecond);

void BM_FishTankRender(benchmark::State& state) {
    auto world = fullTank();
    if (!world) {
        state.SkipWithError("the fish tank did not open");
        return;
    }
    OffscreenTarget target(1920, 1080);
    SceneRenderer renderer(target.renderer());
    renderer.draw(*world);  // warm the raster cache
    for (auto _ : state) {
        world->frame(kFrame);
        renderer.draw(*world);
        benchmark::DoNotOptimize(target.surface());
    }
}
BENCHMARK(BM_FishTankRender)->Unit(benchmark::kMillisecond);

}  // namespace
