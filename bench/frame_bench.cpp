// One frame of the game at rest on its main menu, and one of a pack level at
// rest, each the program's own frame (events, the runtime frame, the draw),
// after the real start-up:
//   frame_bench [--renderer software|null] [--window] [--level N] [benchmark options]
// Headless by default with the software renderer, which draws every picture;
// --window opens a window (a display is needed) with the accelerated renderer,
// frames unpaced. The level opens from the menu after the menu's benchmark ran.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "booted_game.h"
#include "game/states/BaseLevelState.h"
#include "runtime/core/Log.h"
#include "runtime/render/Renderer.h"

namespace {

bench::BootedGame* g_game = nullptr;
int g_levelNumber = 1;
std::optional<bench::OpenLevel> g_level;  // opened by the first level run

void frames(benchmark::State& st) {
  rt::Renderer* renderer = g_game->app->renderer();
  std::uint64_t drawn = renderer->framesPainted();
  for (auto _ : st) g_game->app->frame();
  st.counters["drawn"] = benchmark::Counter(static_cast<double>(renderer->framesPainted() - drawn),
                                            benchmark::Counter::kAvgIterations);
}

void MenuFrame(benchmark::State& st) { frames(st); }

void LevelFrame(benchmark::State& st) {
  if (!g_level) g_level = bench::openLevel(*g_game, g_levelNumber);
  if (!g_level->state) {
    st.SkipWithError("the level did not open");
    return;
  }
  frames(st);
  st.counters["level"] = g_levelNumber;
}

}  // namespace

int main(int argc, char** argv) {
  rt::Options options;
  options.headless = true;
  options.renderer = "software";
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc) options.renderer = argv[++i];
    else if (std::strcmp(argv[i], "--window") == 0) options.headless = false;
    else if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) g_levelNumber = std::atoi(argv[++i]);
    else rest.push_back(argv[i]);
  }
  if (!options.headless && options.renderer != "software") options.renderer.clear();
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  rt::Log::instance().setSink([](const std::string&) {});
  // Three seconds on the menu: its buttons have risen and nothing moves.
  auto game = bench::bootToMainMenu(options, "frame_bench", 90);
  if (!game) {
    std::fprintf(stderr, "frame_bench: the game did not reach its main menu\n");
    return 1;
  }
  g_game = game.get();
  std::string mode = (options.headless ? "headless_" : "window_") + (options.renderer.empty() ? "accelerated" : options.renderer);
  benchmark::AddCustomContext("mode", mode);
  benchmark::RegisterBenchmark("MenuFrame", MenuFrame)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LevelFrame", LevelFrame)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_level.reset();  // before the game it belongs to
  return 0;
}
