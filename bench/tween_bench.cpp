// One tween update with 10,000 running tweens of mixed properties on 10,000
// nodes: time per update and heap allocations per update (0 in steady state).
// batch:100 makes the kinds in runs of 100 nodes, as a screen gives its items
// their tweens; batch:1 changes kind on every node, the worst case for the
// CPU's branch prediction.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

constexpr int kTweens = 10000;

// Starts an endless tween of kind 0..7 on a new node; `i` varies its values.
void startTween(World& world, Node* parent, int kind, int i) {
    Node* n = world.createNode("n", parent);
    float f = static_cast<float>(i % 100);
    switch (kind) {
        case 0: tween::moveLocal(n, {f, -f, 0}, 1.0f).loops(-1, LoopType::Yoyo); break;
        case 1: tween::move(n, {-f, f, 0}, 0.8f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo); break;
        case 2: tween::rotateLocal(n, {0, 0, 20}, 0.4f).ease(Ease::OutBack).loops(-1, LoopType::Yoyo); break;
        case 3: tween::scale(n, 1.3f, 0.2f).loops(-1, LoopType::Yoyo); break;
        case 4: tween::shakeScale(n, 0.5f, 0.1f, 10, 90).loops(-1); break;
        case 5: tween::fade(n->addComponent<Image>(), 0.0f, 0.5f).loops(-1, LoopType::Yoyo); break;
        case 6: tween::fade(n->addComponent<FadeGroup>(), 0.0f, 0.7f).loops(-1); break;
        case 7: tween::size(n->addComponent<RectSize>(), {f, f}, 0.6f).ease(Ease::Linear).loops(-1); break;
    }
}

void BM_TweenUpdate10k(benchmark::State& state) {
    log::setConsole(false);
    auto world = std::make_unique<World>();
    Node* canvas = world->createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    int batch = static_cast<int>(state.range(0));
    for (int i = 0; i < kTweens; ++i) startTween(*world, canvas, (i / batch) % 8, i);
    Tweens& tweens = world->tweens();
    for (int i = 0; i < 10; ++i) tweens.update(1.0f / 60);  // every tween started

    bench::AllocationCounter allocations;
    for (auto _ : state) tweens.update(1.0f / 60);
    allocations.report(state);
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenUpdate10k)->ArgName("batch")->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
