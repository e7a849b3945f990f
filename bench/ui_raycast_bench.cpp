// Cost of the draw list, the UI ray cast and a tap through the event system
// on a canvas of 20 panels with 25 elements each (about 550 nodes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast.h"
#include "engine/scene/rect_size.h"

namespace {

using namespace eng;

// The world point of a button in the middle of panel 6 (which neither masks nor has its own group).
constexpr Vec2 kButtonPoint{-3, -1};

// Fills `world` with the benchmark canvas; every fifth panel masks, every
// seventh draws in its own group.
void buildCanvas(World& world) {
    Node* canvas = world.createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    for (int p = 0; p < 20; ++p) {
        Node* panel = world.createNode("panel" + std::to_string(p), canvas);
        panel->setLocalPosition({static_cast<float>(p % 5) * 300 - 600, static_cast<float>(p / 5) * 200 - 300, 0});
        panel->addComponent<RectSize>()->size = {280, 180};
        panel->addComponent<Image>();
        if (p % 5 == 0) panel->addComponent<Mask>();
        if (p % 7 == 0) {
            auto* layer = panel->addComponent<DrawingLayer>();
            layer->overrideSorting = true;
            layer->sortingOrder = p;
        }
        for (int e = 0; e < 25; ++e) {
            Node* item = world.createNode("item" + std::to_string(e), panel);
            item->setLocalPosition({static_cast<float>(e % 5) * 50 - 100, static_cast<float>(e / 5) * 30 - 60, 0});
            item->addComponent<RectSize>()->size = {40, 25};
            item->addComponent<Image>();
            item->addComponent<Button>()->addAction([] {});
        }
    }
}

void BM_DrawListBuild(benchmark::State& state) {
    World world;
    buildCanvas(world);
    DrawList list;
    for (auto _ : state) {
        list.build(world);
        benchmark::DoNotOptimize(list.entries().data());
    }
    state.counters["nodes"] = static_cast<double>(list.entries().size());
}
BENCHMARK(BM_DrawListBuild);

void BM_RaycastUI(benchmark::State& state) {
    World world;
    buildCanvas(world);
    DrawList list;
    std::vector<Node*> hits;
    ScreenPoint screen = world.camera().worldToScreen(kButtonPoint);
    for (auto _ : state) {
        raycastUI(world, screen, list, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastUI);

// One frame with a press and a release on a button: two ray casts and the tap.
void BM_TapFrame(benchmark::State& state) {
    log::setConsole(false);
    World world;
    buildCanvas(world);
    ScreenPoint screen = world.camera().worldToScreen(kButtonPoint);
    for (auto _ : state) {
        world.pointer().down(screen);
        world.pointer().up(screen);
        world.frame(1 / 60.f);
    }
}
BENCHMARK(BM_TapFrame);

}  // namespace
