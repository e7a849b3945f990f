// Counts heap allocations in the benchmark binary (alloc_counter.cpp replaces
// the global operator new), so a benchmark can report allocations per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace eng::bench {

// Heap allocations made by the whole process so far.
uint64_t allocations();

// Counts allocations from construction; report() adds them to the benchmark
// as "allocs/iter", averaged over its iterations. Make it just before the loop.
class AllocationCounter {
public:
    AllocationCounter() : start_(allocations()) {}
    uint64_t count() const { return allocations() - start_; }
    void report(benchmark::State& state) const {
        double perIteration = state.iterations() ? static_cast<double>(count()) / static_cast<double>(state.iterations()) : 0;
        state.counters["allocs/iter"] = perIteration;
    }

private:
    uint64_t start_;
};

}  // namespace eng::bench
