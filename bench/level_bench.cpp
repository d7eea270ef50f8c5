// A pack level played headless with the null renderer, through the real
// start-up, stores and level screen: one whole frame of it, its engine update
// alone, and a bare solver step of a copy of its world (same bodies, shapes,
// joints and step, no listener, no game objects).
//   level_bench [--level N] [benchmark options]   (N: pack level, default 2)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameClasses.h"
#include "GameQor.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "engine/core/Physics.h"
#include "engine/physics/detail/WorldImpl.h"
#include "game/states/BaseLevelState.h"
#include "games/GameEngine.h"
#include "level_world_copy.h"
#include "runtime/app/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace {

// The level open on the level screen, with its world settled.
struct OpenLevel {
  std::unique_ptr<rt::Application> app;
  std::shared_ptr<game::states::BaseLevelState> state;
  engine::Engine* engine = nullptr;
  std::filesystem::path user;
};

OpenLevel openLevel(int level) {
  OpenLevel o;
  o.user = std::filesystem::temp_directory_path() / ("level_bench-" + std::to_string(::getpid()));
  rt::Options options;
  options.headless = true;
  options.renderer = "null";
  options.userDir = o.user.string();
  o.app = std::make_unique<rt::Application>(options, "level_bench");
  if (!o.app->start()) return o;
  PogglewoodMobile::edition("game_full");
  registerGameClasses();
  rt::Renderer* renderer = o.app->renderer();
  auto preloader = Preloader::create();
  placeOnNativeStage(renderer->nativeStage(), preloader);
  ZuvoTandrilGameFrameworkAddons::instance().watchContext(*renderer);
  int gates = 0;
  tandril::ZuvoTandrilGameFramework::instance().addEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH, [&gates](rt::Event&) { ++gates; });
  for (int i = 0; i < 3000 && gates == 0; ++i) o.app->frame();
  auto& shell = games::GameEngine::instance();
  shell.current_level(static_cast<std::uint32_t>(level - 1));
  if (gates == 0 || !shell.getCurrentLevel()) return o;
  tandril::ZuvoTandrilGameFramework::instance().goToForm("level");
  int opened = gates;
  for (int i = 0; i < 600 && gates == opened; ++i) o.app->frame();
  o.engine = GameQor::instance().get();
  if (o.engine) o.state = std::dynamic_pointer_cast<game::states::BaseLevelState>(o.engine->currentState());
  // Let the pieces come to rest, as a player finds the level.
  for (int i = 0; i < 150 && o.state; ++i) o.app->frame();
  return o;
}

OpenLevel* g_level = nullptr;
int g_levelNumber = 2;

bool stillOpen() { return g_level->state && g_level->engine->currentState() == g_level->state; }

void counters(benchmark::State& st) {
  st.counters["level"] = g_levelNumber;
  st.counters["bodies"] = static_cast<double>(g_level->state->physics()->world().bodies().size());
  st.counters["stillOpen"] = stillOpen() ? 1 : 0;
}

// One whole frame: input, timers, tweens, the engine's update and the null renderer's pass.
void LevelFrame(benchmark::State& st) {
  for (auto _ : st) g_level->app->frame();
  st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
  counters(st);
}

// The level state's engine update alone: objects' updates, the world step, the contact rules.
void LevelEngineUpdate(benchmark::State& st) {
  for (auto _ : st) g_level->engine->update(1.0 / 30);
  counters(st);
}

void BareSolverStep(benchmark::State& st) {
  auto& world = engine::physics::detail::Access::world(g_level->state->physics()->world());
  bench::WorldCopy copy = bench::copyWorld(world);
  const auto& s = g_level->state->physics()->world().settings();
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
  OpenLevel level = openLevel(g_levelNumber);
  if (!level.state || !level.state->physics()) {
    std::fprintf(stderr, "level_bench: level %d did not open\n", g_levelNumber);
    return 1;
  }
  g_level = &level;
  benchmark::RegisterBenchmark("LevelFrame", LevelFrame);
  benchmark::RegisterBenchmark("LevelEngineUpdate", LevelEngineUpdate);
  benchmark::RegisterBenchmark("BareSolverStep", BareSolverStep);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(level.user, ec);
  return 0;
}
