// Cost of the shop floor as the game runs it: building the main scene from its file, one frame of
// the scene once the shopper has walked in (standing in front, the two carts wobbling), and
// drawing that frame at 1920 x 1080 with the software renderer (warm raster cache).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/base/log.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"
#include "game/core/tool_bool.h"
#include "game/game_registry.h"

namespace {

using namespace eng;

// A world with the main scene, stepped through the entrance to the cart choice.
std::unique_ptr<World> openedShop() {
    game::registerGameComponents();
    ResourceStore::instance().setRoot(ASSETS_DIR);
    Audio::instance().setBackend(std::make_unique<RecordingBackend>());
    game::ToolBool::ResetOnSceneLoad();
    auto world = std::make_unique<World>();
    world->camera().setScreenSize(1920, 1080);
    if (!loadSceneFile(*world, "Scenes/Main")) return nullptr;
    for (int i = 0; i < 60 * 7; ++i) world->frame(1.0f / 60.0f);
    return world;
}

void BM_MainSceneLoad(benchmark::State& state) {
    game::registerGameComponents();
    ResourceStore::instance().setRoot(ASSETS_DIR);
    for (auto _ : state) {
        World world;
        benchmark::DoNotOptimize(loadSceneFile(world, "Scenes/Main"));
    }
}
BENCHMARK(BM_MainSceneLoad)->Unit(benchmark::kMillisecond);

void BM_MainSceneFrame(benchmark::State& state) {
    auto world = openedShop();
    if (!world) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    bench::AllocationCounter allocations;
    for (auto _ : state) world->frame(1.0f / 60.0f);
    allocations.report(state);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond);

void BM_MainSceneRender(benchmark::State& state) {
    auto world = openedShop();
    if (!world) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    OffscreenTarget target(1920, 1080);
    SceneRenderer renderer(target.renderer());
    renderer.draw(*world);  // warm the raster cache
    for (auto _ : state) {
        renderer.draw(*world);
        benchmark::DoNotOptimize(target.surface());
    }
}
BENCHMARK(BM_MainSceneRender)->Unit(benchmark::kMillisecond);

}  // namespace
