// Armature cost per frame: 100 figures of 20 bones and 20 slots, every bone
// keyed, two animations blending on two layers; each frame advances them and
// poses them, as drawing would. Also the parse of one such file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "bench/alloc_counter.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_parse.h"
#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

constexpr int kBones = 20;

// A chain of bones, a slot on each, and two animations keying every bone.
nlohmann::json chainArmature() {
    nlohmann::json bones = nlohmann::json::array(), slots = nlohmann::json::array();
    for (int i = 0; i < kBones; ++i) {
        std::string name = "b" + std::to_string(i);
        nlohmann::json bone = {{"name", name}, {"x", 10}, {"rotation", 5}};
        if (i > 0) bone["parent"] = "b" + std::to_string(i - 1);
        bones.push_back(bone);
        slots.push_back({{"name", name}, {"bone", name}, {"size", {20, 10}}});
    }
    auto animation = [&](const char* name, float amplitude) {
        nlohmann::json tracks = nlohmann::json::array();
        for (int i = 0; i < kBones; ++i) {
            nlohmann::json rotation = nlohmann::json::array(), position = nlohmann::json::array();
            for (int k = 0; k <= 4; ++k) {
                rotation.push_back({{"time", k * 0.25}, {"value", amplitude * (k % 2)}});
                position.push_back({{"time", k * 0.25}, {"x", k}, {"y", -k}});
            }
            tracks.push_back({{"bone", "b" + std::to_string(i)}, {"rotation", rotation}, {"position", position}});
        }
        return nlohmann::json{{"name", name}, {"duration", 1}, {"playTimes", 0}, {"bones", tracks},
                              {"events", {{{"time", 0.5}, {"name", "step"}}}}};
    };
    return {{"bones", bones}, {"slots", slots}, {"animations", {animation("swing", 20), animation("sway", -10)}}};
}

// Writes the armature where a store rooted at the returned folder finds "Chain".
std::string writeChain() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "armature_bench";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Chain.armature.json") << chainArmature().dump();
    return dir.string();
}

void BM_ArmatureFrameOf100Figures(benchmark::State& state) {
    log::setConsole(false);
    ResourceStore::instance().setRoot(writeChain());
    World world;
    Node* canvas = world.createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    std::vector<Armature*> figures;
    for (int i = 0; i < 100; ++i) {
        auto* a = world.createNode("Figure" + std::to_string(i), canvas)->addComponent<Armature>();
        a->armature = "Chain";
        a->animation = "swing";
        figures.push_back(a);
    }
    world.frame(1.0f / 60.0f);
    for (Armature* a : figures) a->fadeIn("sway", 0, -1, 1);
    for (int i = 0; i < 5; ++i) world.frame(1.0f / 60.0f);

    bench::AllocationCounter allocations;
    for (auto _ : state) {
        world.frame(1.0f / 60.0f);
        for (Armature* a : figures) benchmark::DoNotOptimize(a->boneWorld("b19"));
    }
    allocations.report(state);
}
BENCHMARK(BM_ArmatureFrameOf100Figures)->Unit(benchmark::kMicrosecond);

void BM_ArmatureParse(benchmark::State& state) {
    log::setConsole(false);
    nlohmann::json file = chainArmature();
    for (auto _ : state) benchmark::DoNotOptimize(parseArmature(file, "Chain.armature.json"));
}
BENCHMARK(BM_ArmatureParse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
