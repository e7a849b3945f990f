// Cost of building a panel-sized template (31 nodes, 123 components), of
// cloning the instance and of dumping it as JSON.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/log.h"
#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "engine/automation/dump.h"
#include "engine/resources/template.h"
#include "engine/scene/world.h"

namespace {

using namespace eng;
using nlohmann::json;

// A panel: a background and 30 shelf items, each with a rect size, an image,
// a button and a fade group.
json panelTemplate() {
    json children = json::array();
    // Integer division and remainder lay the 30 items out in 6 columns and 5 rows, x from -300 to
    // 300 and y from -200 to 200: item 7 is in column 1, row 1, at (-180, -100).
    for (int i = 0; i < 30; ++i)
        children.push_back({{"name", "item" + std::to_string(i)},
                            {"position", {i % 6 * 120 - 300, i / 6 * 100 - 200}},
                            {"size", {100, 80}},
                            {"components",
                             {{{"type", "Image"}, {"color", "#FF6B6B"}},
                              {{"type", "Button"}},
                              {{"type", "FadeGroup"}, {"alpha", 1}}}}});
    return {{"name", "Panel"},
            {"size", {1920, 1080}},
            {"components", {{{"type", "Image"}, {"color", {1, 1, 1, 0.8}}}, {{"type", "FadeGroup"}}}},
            {"children", children}};
}

void BM_InstantiateJson(benchmark::State& state) {
    log::setConsole(false);
    // The library may call a benchmark function several times while it settles the iteration
    // count, and a filter may run one alone, so each does this setup itself and registration has
    // to bear repeating.
    registerEngineComponents();
    World world;
    // Built once outside the loop, so making the JSON is not timed.
    json panel = panelTemplate();
    for (auto _ : state) {
        Node* node = instantiateJson(world, panel, "bench", nullptr);
        benchmark::DoNotOptimize(node);
        // Teardown is inside the timed loop, so the result covers building and destroying a panel;
        // without it panels would pile up in the world.
        node->destroy();
        world.flushDestroyed();
    }
}
BENCHMARK(BM_InstantiateJson);

void BM_Clone(benchmark::State& state) {
    log::setConsole(false);
    registerEngineComponents();
    World world;
    Node* original = instantiateJson(world, panelTemplate(), "bench", nullptr);
    for (auto _ : state) {
        Node* copy = clone(*original, nullptr);
        benchmark::DoNotOptimize(copy);
        // Only the copy goes; the original must outlive the loop as the source of every clone.
        copy->destroy();
        world.flushDestroyed();
    }
}
BENCHMARK(BM_Clone);

void BM_DumpNode(benchmark::State& state) {
    log::setConsole(false);
    registerEngineComponents();
    World world;
    Node* panel = instantiateJson(world, panelTemplate(), "bench", nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(dumpNode(*panel));
}
BENCHMARK(BM_DumpNode);

}  // namespace
