// One audio callback's mixing: 1024 stereo frames (23 ms at 44100 Hz) from
// N sounding voices out of the backend's 32, and its heap allocations (0).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "engine/audio/voice_mixer.h"

namespace eng {
namespace {

void BM_MixVoices(benchmark::State& state) {
    VoiceMixer mixer(32);
    auto clip = std::make_shared<Samples>(44100 * 2);  // a second of stereo
    for (size_t i = 0; i < clip->size(); ++i) (*clip)[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
    for (int i = 0; i < state.range(0); ++i) mixer.hold(clip, 0.5f, true);
    Samples out(1024 * 2);

    bench::AllocationCounter allocations;
    for (auto _ : state) {
        mixer.mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    allocations.report(state);
}
BENCHMARK(BM_MixVoices)->ArgName("voices")->Arg(0)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
