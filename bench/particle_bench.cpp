// Particle effects at a steady state: four looping effects keeping a set
// number of particles alive, simulated per frame, and drawn offscreen at
// 1920 x 1080 with the game's particle sprites; with the heap allocations a
// warm frame makes (the pool is sized once per play, so none are expected).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Four looping effects under a canvas, each keeping about `perEffect` particles alive.
std::vector<ParticleEffect*> buildEffects(World& world, int perEffect) {
    ResourceStore::instance().setRoot(ASSETS_DIR);
    world.camera().setScreenSize(1920, 1080);
    Node* canvas = world.createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    const char* sprites[] = {"Sprites/Particles/Star", "Sprites/Particles/Dot", "Sprites/Particles/Confetti",
                             "Sprites/Particles/ShellFragment"};
    std::vector<ParticleEffect*> effects;
    for (int i = 0; i < 4; ++i) {
        Node* n = world.createNode("Effect" + std::to_string(i), canvas);
        n->setLocalPosition({-600.0f + 400.0f * static_cast<float>(i), -200, 0});
        auto* e = n->addComponent<ParticleEffect>();
        e->sprite = ResourceStore::instance().sprite(sprites[i]);
        e->looping = true;
        e->rate = static_cast<float>(perEffect);  // one-second lives: rate x lifetime stay alive
        e->lifetime = {1, 1};
        e->maxParticles = perEffect + 16;
        e->speed = {300, 700};
        e->angle = {40, 140};
        e->gravity = {0, -900};
        e->drag = 1;
        e->startSize = {30, 60};
        e->endSize = {10, 20};
        e->tints = {{1, 0.42f, 0.42f}, {0.3f, 0.76f, 1}, {1, 0.71f, 0}};
        e->rotationSpeed = {-300, 300};
        effects.push_back(e);
    }
    for (int i = 0; i < 90; ++i) world.frame(1.0f / 60.0f);  // warm up past one lifetime
    return effects;
}

size_t liveParticles(const std::vector<ParticleEffect*>& effects) {
    size_t n = 0;
    for (auto* e : effects) n += e->particleCount();
    return n;
}

void BM_ParticleFrame(benchmark::State& state) {
    log::setConsole(false);
    World world;
    auto effects = buildEffects(world, static_cast<int>(state.range(0)));
    bench::AllocationCounter allocations;
    for (auto _ : state) world.frame(1.0f / 60.0f);
    allocations.report(state);
    state.counters["particles"] = static_cast<double>(liveParticles(effects));
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ParticleDraw(benchmark::State& state) {
    log::setConsole(false);
    OffscreenTarget target(1920, 1080);
    SceneRenderer renderer(target.renderer());
    World world;
    auto effects = buildEffects(world, static_cast<int>(state.range(0)));
    renderer.draw(world);  // warm the raster cache
    target.surface();
    bench::AllocationCounter allocations;
    for (auto _ : state) {
        renderer.draw(world);
        benchmark::DoNotOptimize(target.surface());  // carries out the queued drawing
    }
    allocations.report(state);
    state.counters["particles"] = static_cast<double>(liveParticles(effects));
}
BENCHMARK(BM_ParticleDraw)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eng
