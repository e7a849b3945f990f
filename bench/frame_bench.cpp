// One engine frame of a busy scene: 5,000 nodes under a canvas, 5,000 running
// tweens (looping, so they never end) and 1,000 routines waking every frame,
// with the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/alloc_counter.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace eng {
namespace {

// Owns the routines; each routine wakes every frame and does a little work.
struct Ticker : Component {
    ENG_COMPONENT(Ticker)
    int ticks = 0;
    void onFrame(float) override { ++ticks; }
};

Routine everyFrame(Ticker* owner) {
    for (;;) {
        co_await nextFrame();
        ++owner->ticks;
    }
}

void BM_FrameOfABusyScene(benchmark::State& state) {
    log::setConsole(false);
    World world;
    world.routines().reserve(1000);
    Node* canvas = world.createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    std::vector<Node*> nodes;
    for (int group = 0; group < 50; ++group) {
        Node* holder = world.createNode("holder" + std::to_string(group), canvas);
        for (int i = 0; i < 99; ++i) nodes.push_back(world.createNode("item" + std::to_string(i), holder));
        nodes.push_back(holder);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node* n = nodes[i];
        float f = static_cast<float>(i % 17);
        switch (i % 3) {
            case 0: tween::moveLocal(n, {f * 10, f * 5, 0}, 1.0f + f * 0.1f).loops(-1, LoopType::Yoyo); break;
            case 1: tween::rotateLocal(n, {0, 0, 30 + f}, 0.5f + f * 0.05f).loops(-1, LoopType::Restart); break;
            default: tween::scale(n, 1.2f + f * 0.01f, 0.8f).loops(-1, LoopType::Yoyo); break;
        }
    }
    for (int i = 0; i < 1000; ++i) {
        auto* ticker = nodes[static_cast<size_t>(i) * 5]->addComponent<Ticker>();
        ticker->startRoutine(everyFrame(ticker));
    }
    for (int i = 0; i < 5; ++i) world.frame(1.0f / 60.0f);  // warm up: starts, first tween steps

    bench::AllocationCounter allocations;
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) world.frame(1.0f / 60.0f);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    allocations.report(state);
    state.counters["% of 16.7 ms"] = 100.0 * spent.count() / static_cast<double>(state.iterations()) / 0.0167;
    benchmark::DoNotOptimize(nodes.front()->localPosition());
}
BENCHMARK(BM_FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
