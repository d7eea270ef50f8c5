// The program's start-up measured from outside, beside the minimal SDL program:
// each iteration starts a process and times from just before its start to its
// first main-menu frame (the first drawn frame with the main menu open, from
// its --frame-stats file) or, for the minimal program, to its first present.
// Peak memory (the child's maximum resident set) is a counter.
//   startup_bench [benchmark options]
// The window runs need a display (xvfb-run -a startup_bench); without one they are skipped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

double clockMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

const fs::path& workDir() {
  static const fs::path dir = fs::temp_directory_path() / ("startup_bench-" + std::to_string(::getpid()));
  return dir;
}

struct Run {
  double launchedMs = 0;
  double peakMb = 0;
  int status = -1;
};

// Runs `args` to its end with its output in `output`.
Run spawn(const std::vector<std::string>& args, const fs::path& output) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  Run run;
  pid_t pid = 0;
  run.launchedMs = clockMs();
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

// The end of the first drawn frame on the main menu, from a --frame-stats file.
std::optional<double> mainMenuFrame(const fs::path& csv) {
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, ',')) cells.push_back(cell);
    if (cells.size() == 5 && cells[3] == "1" && cells[4] == "main_menu") return std::stod(cells[1]);
  }
  return std::nullopt;
}

// The first present of the minimal program, from its output line.
std::optional<double> firstPresent(const fs::path& output) {
  std::ifstream in(output);
  std::string word;
  while (in >> word)
    if (word == "clock_ms" && in >> word) return std::stod(word);
  return std::nullopt;
}

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

void report(benchmark::State& st, double peakMb) {
  st.counters["peak_MB"] = benchmark::Counter(peakMb, benchmark::Counter::kAvgIterations);
}

// The game: headless for 300 frames, or in a window for 150 (five seconds at its 30 a second).
// One untimed run, then each iteration's time from the launch to the clock that `shown` reads back.
void timeRuns(benchmark::State& st, const std::vector<std::string>& args, const fs::path& out,
              const std::function<std::optional<double>()>& shown, const char* failure) {
  spawn(args, out);
  double peak = 0;
  for (auto _ : st) {
    Run run = spawn(args, out);
    std::optional<double> at = shown();
    if (run.status != 0 || !at) return st.SkipWithError(failure);
    st.SetIterationTime((*at - run.launchedMs) / 1000.0);
    peak += run.peakMb;
  }
  report(st, peak);
}

void StartupToMainMenu(benchmark::State& st, bool window) {
  if (window && !hasDisplay()) return st.SkipWithError("no display");
  fs::path csv = workDir() / "frames.csv", out = workDir() / "game.txt";
  std::vector<std::string> args{POGGLEWOOD_PROGRAM, "--user-dir", (workDir() / "user").string(),
                                "--frame-stats", csv.string(), "--frames", window ? "150" : "300"};
  if (!window) args.push_back("--headless");
  // A first start makes the user folder: the timed runs are a returning player's.
  timeRuns(st, args, out, [&] { return mainMenuFrame(csv); }, "the game failed or never showed its main menu");
}

// The minimal program: offscreen and dummy drivers for 300 frames, or a window for five seconds.
void BaselineFirstPresent(benchmark::State& st, const std::string& driver) {
  bool window = driver.empty();
  if (window && !hasDisplay()) return st.SkipWithError("no display");
  fs::path out = workDir() / "baseline.txt";
  std::vector<std::string> args{SDL_BASELINE_PROGRAM};
  if (window) args.insert(args.end(), {"--seconds", "5"});
  else args.insert(args.end(), {"--driver", driver, "--frames", "300"});
  timeRuns(st, args, out, [&] { return firstPresent(out); }, "the minimal program failed");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  fs::create_directories(workDir());
  auto timed = [](benchmark::internal::Benchmark* b, int iterations) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
  };
  timed(benchmark::RegisterBenchmark("StartupToMainMenu/headless", StartupToMainMenu, false), 5);
  timed(benchmark::RegisterBenchmark("StartupToMainMenu/window", StartupToMainMenu, true), 3);
  timed(benchmark::RegisterBenchmark("BaselineFirstPresent/offscreen", BaselineFirstPresent, "offscreen"), 5);
  timed(benchmark::RegisterBenchmark("BaselineFirstPresent/dummy", BaselineFirstPresent, "dummy"), 5);
  timed(benchmark::RegisterBenchmark("BaselineFirstPresent/window", BaselineFirstPresent, ""), 3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(workDir(), ec);
  return 0;
}
