// The physics departments at their heaviest moment, as whole frames (physics ticks, tweens,
// routines) at 60 Hz:
// - the sweets jar: two spoonfuls of chocolate beans lying in the jar and a third falling onto them
//   (the kind with the most pieces: 15 a spoonful), over the second the third spoonful takes to land;
// - the burger: three fillings on the stack and the top bun dropping on while the stack wobbles,
//   over the second from the bun's drop to the cheer.
// The set-up of each run is not timed. Counters: bodies in the physics world, and time per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/physics/physics_world.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/departments/hamburger/hamburger_panel.h"
#include "game/departments/sugar/sugar_button_tool.h"
#include "game/departments/sugar/sugar_panel.h"
#include "game/game_registry.h"

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesMeasured = 60;

void run(World& world, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
}

// The shop with `entry` as its only list entry and the department's panel made under the panel holder.
std::unique_ptr<World> shopWithPanel(const std::string& panel, game::NeedToBuy entry) {
    game::registerGameComponents();
    ResourceStore::instance().setRoot(ASSETS_DIR);
    Audio::instance().setBackend(std::make_unique<RecordingBackend>());
    game::ToolBool::ResetOnSceneLoad();
    auto world = std::make_unique<World>();
    world->camera().setScreenSize(1920, 1080);
    if (!loadSceneFile(*world, "Scenes/Main")) return nullptr;
    world->findComponent<game::Model>()->needToBuy = {entry};
    world->frame(kFrame);
    if (!instantiate(*world, panel, world->findByName("panelHolder"))) return nullptr;
    world->frame(kFrame);
    return world;
}

void measureFrames(benchmark::State& state, World& world) {
    state.ResumeTiming();
    for (int i = 0; i < kFramesMeasured; ++i) world.frame(kFrame);
    state.PauseTiming();
}

void report(benchmark::State& state, size_t bodies) {
    state.counters["bodies"] = static_cast<double>(bodies);
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesMeasured,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SweetsJarThirdSpoonfulFalling(benchmark::State& state) {
    size_t bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = shopWithPanel("UIPanel/SugarPanel", {0, game::GamePanel::SugarPanel, 2, {}, false});
        if (!world) {
            state.SkipWithError("the sweets panel did not open");
            state.ResumeTiming();
            break;
        }
        game::SugarPanel* panel = world->findComponent<game::SugarPanel>();
        game::SugarButtonTool* seeds = nullptr;
        for (game::SugarButtonTool* bin : world->findComponents<game::SugarButtonTool>())
            if (bin->thisButtonName == "Seeds") seeds = bin;
        panel->OnButtonClick(seeds, false);  // scoop
        run(*world, 1.2f);
        for (int spoonful = 0; spoonful < 3; ++spoonful) {
            panel->OnButtonClick(seeds, false);  // pour
            run(*world, spoonful < 2 ? 3.5f : 1.8f);  // the third is let go
            if (spoonful < 2) {
                panel->OnButtonClick(seeds, true);  // refill
                run(*world, 1.2f);
            }
        }
        bodies = world->physics().bodyCount();  // the pieces and the jar's three walls
        measureFrames(state, *world);
        world.reset();
        state.ResumeTiming();
    }
    report(state, bodies);
}
BENCHMARK(BM_SweetsJarThirdSpoonfulFalling)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BurgerTopBunDropping(benchmark::State& state) {
    size_t bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = shopWithPanel("UIPanel/HamburgerPanel", {0, game::GamePanel::HamburgerPanel, 0, {3, 0, 2}, false});
        if (!world) {
            state.SkipWithError("the burger panel did not open");
            state.ResumeTiming();
            break;
        }
        game::HamburgerPanel* panel = world->findComponent<game::HamburgerPanel>();
        run(*world, 2.1f);
        for (int part : {3, 0}) {
            panel->OnButtonClick(part);
            run(*world, 2.2f);
        }
        panel->OnButtonClick(2);
        run(*world, 1.95f);  // the third is let go after 1 s; the bun drops 1 s after that
        bodies = world->physics().bodyCount() + 1;  // with the bun about to get its body
        measureFrames(state, *world);
        world.reset();
        state.ResumeTiming();
    }
    report(state, bodies);
}
BENCHMARK(BM_BurgerTopBunDropping)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
