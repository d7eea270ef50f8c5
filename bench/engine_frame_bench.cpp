// One engine frame of a 60-body scene against a bare solver step of the same
// bodies, and a headless run of 10,000 frames.
#include <benchmark/benchmark.h>

#include "engine_bench_scene.h"
#include "runtime/core/Runtime.h"

namespace {

constexpr int kSettle = 100;

void EngineFrame(benchmark::State& st) {
  bench::EngineScene scene;
  for (int i = 0; i < kSettle; ++i) scene.frame();
  for (auto _ : st) scene.frame();
  st.counters["notices"] = scene.notices;
}
BENCHMARK(EngineFrame);

void BareSolverStep(benchmark::State& st) {
  bench::BareScene scene;
  for (int i = 0; i < kSettle; ++i) scene.step();
  for (auto _ : st) scene.step();
}
BENCHMARK(BareSolverStep);

void Headless10000Frames(benchmark::State& st) {
  for (auto _ : st) {
    rt::Runtime::reset();
    rt::Runtime::instance().setGpuRunning(true);
    bench::EngineScene scene;
    for (int i = 0; i < 10000; ++i) rt::Runtime::instance().runFrame(1.0 / 30);
    benchmark::DoNotOptimize(scene.frames);
  }
}
BENCHMARK(Headless10000Frames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace


