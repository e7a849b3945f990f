// The benchmark binary's entry point (every benchmark lives in its own file here).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
