// A pack level played headless with the null renderer, through the real
// start-up, stores and level screen: one whole frame of it, its engine update
// alone, and a bare solver step of a copy of its world (same bodies, shapes,
// joints and step, no listener, no game objects).
//   level_bench [--level N] [benchmark options]   (N: pack level, default 2)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GameQor.h"
#include "booted_game.h"
#include "engine/core/Physics.h"
#include "engine/physics/detail/WorldImpl.h"
#include "game/states/BaseLevelState.h"
#include "level_world_copy.h"
#include "runtime/app/Application.h"
#include "runtime/core/Log.h"

namespace {

struct Level {
  std::unique_ptr<bench::BootedGame> game;
  bench::OpenLevel open;
};

Level* g_level = nullptr;
int g_levelNumber = 2;

bool stillOpen() { return g_level->open.state && g_level->open.engine->currentState() == g_level->open.state; }

void counters(benchmark::State& st) {
  st.counters["level"] = g_levelNumber;
  st.counters["bodies"] = static_cast<double>(g_level->open.state->physics()->world().bodies().size());
  st.counters["stillOpen"] = stillOpen() ? 1 : 0;
}

// One whole frame: input, timers, tweens, the engine's update and the null renderer's pass.
void LevelFrame(benchmark::State& st) {
  for (auto _ : st) g_level->game->app->frame();
  st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
  counters(st);
}

// The level state's engine update alone: objects' updates, the world step, the contact rules.
void LevelEngineUpdate(benchmark::State& st) {
  for (auto _ : st) g_level->open.engine->update(1.0 / 30);
  counters(st);
}

void BareSolverStep(benchmark::State& st) {
  auto& world = engine::physics::detail::Access::world(g_level->open.state->physics()->world());
  bench::WorldCopy copy = bench::copyWorld(world);
  const auto& s = g_level->open.state->physics()->world().settings();
  for (auto _ : st)
    copy.world->Step(static_cast<float>(s.stepSeconds), s.velocityIterations, s.positionIterations);
  st.counters["bodies"] = copy.bodies;
  st.counters["fixtures"] = copy.fixtures;
  st.counters["joints"] = copy.joints;
  st.counters["jointsNotCopied"] = copy.skipped;
}

}  // namespace

int main(int argc, char** argv) {
  // --level N is ours; the rest goes to the benchmark library.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) g_levelNumber = std::atoi(argv[++i]);
    else rest.push_back(argv[i]);
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  rt::Log::instance().setSink([](const std::string&) {});
  rt::Options options;
  options.headless = true;
  options.renderer = "null";
  Level level;
  level.game = bench::bootToMainMenu(options, "level_bench");
  if (level.game) level.open = bench::openLevel(*level.game, g_levelNumber);
  if (!level.open.state || !level.open.state->physics()) {
    std::fprintf(stderr, "level_bench: level %d did not open\n", g_levelNumber);
    return 1;
  }
  g_level = &level;
  benchmark::RegisterBenchmark("LevelFrame", LevelFrame);
  benchmark::RegisterBenchmark("LevelEngineUpdate", LevelEngineUpdate);
  benchmark::RegisterBenchmark("BareSolverStep", BareSolverStep);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
