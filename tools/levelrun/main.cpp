// levelrun: plays one level of the pack headless, through the real start-up,
// stores and level screen, with a tap script, and prints one JSON line:
//   {"level": N, "outcome": "victory" | "fail" | "timeout", "frame": F, "stars": S}
// The script starts once the level screen has opened (its curtain lifted);
// frames count the level's own frames from its start. With --shots, a picture
// every N frames and one of the last frame go to DIR/level<NN>_<frame>.png.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameClasses.h"
#include "GameQor.h"
#include "DiveBot.h"
#include "Jitter.h"
#include "LevelObjectLocator.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/GameLevelForm.h"
#include "game/states/DiveState.h"
#include "games/GameEngine.h"
#include "runtime/app/Application.h"
#include "runtime/app/ScriptDriver.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

namespace {

// The optional fields tell "not given" from an empty value. Level 0 means the option is absent, as
// valid levels start at 1.
struct Args {
  int level = 0;
  std::optional<std::string> script;
  std::uint64_t seed = 1;
  int jitter = 0;
  double timeout = 90;
  std::optional<std::string> shots;
  int every = 30;
  std::optional<std::string> dataDir;
  std::optional<std::string> userDir;
  std::string edition = "game_full";
  bool verbose = false;
  bool bot = false;
};

const char* kUsage =
    "usage: levelrun --level N [--script FILE] [--seed S] [--jitter K] [--timeout SECONDS]\n"
    "                [--shots DIR [--every N]] [--data-dir DIR] [--user-dir DIR] [--kids] [--verbose] [--bot]\n";

// Stops at the first bad option. The returns use the comma operator: they store the message in
// error, then yield false.
bool parse(const std::vector<std::string>& a, Args& out, std::string& error) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Moves i on to the value, so the outer loop does not read it again as an option. Fails when
    // the option is the last word.
    auto value = [&](std::string& v) {
      if (i + 1 >= a.size()) return false;
      v = a[++i];
      return true;
    };
    // Accepts a word only if all of it is a number: "12x" fails on the used count, and a value too
    // large for long long throws and is caught.
    auto whole = [&](long long& n, long long min) {
      std::string v;
      if (!value(v)) return false;
      try {
        std::size_t used = 0;
        n = std::stoll(v, &used);
        return used == v.size() && n >= min;
      } catch (...) {
        return false;
      }
    };
    std::string v;
    long long n = 0;
    const std::string& o = a[i];
    if (o == "--level") {
      if (!whole(n, 1) || n > 40) return error = "--level takes 1 to 40", false;
      out.level = static_cast<int>(n);
    } else if (o == "--script") {
      if (!value(v)) return error = "--script takes a file", false;
      out.script = v;
    } else if (o == "--seed") {
      if (!whole(n, 0)) return error = "--seed takes a whole number", false;
      out.seed = static_cast<std::uint64_t>(n);
    } else if (o == "--jitter") {
      if (!whole(n, 0) || n > 1000) return error = "--jitter takes 0 to 1000 frames", false;
      out.jitter = static_cast<int>(n);
    } else if (o == "--timeout") {
      if (!value(v)) return error = "--timeout takes seconds", false;
      try {
        out.timeout = std::stod(v);
      } catch (...) {
        out.timeout = -1;
      }
      // Written as a negated comparison so that NaN, which stod accepts as "nan", is refused along
      // with zero and negative values.
      if (!(out.timeout > 0)) return error = "--timeout takes seconds above 0", false;
    } else if (o == "--shots") {
      if (!value(v)) return error = "--shots takes a folder", false;
      out.shots = v;
    } else if (o == "--every") {
      if (!whole(n, 1)) return error = "--every takes frames above 0", false;
      out.every = static_cast<int>(n);
    } else if (o == "--data-dir") {
      if (!value(v)) return error = "--data-dir takes a folder", false;
      out.dataDir = v;
    } else if (o == "--user-dir") {
      if (!value(v)) return error = "--user-dir takes a folder", false;
      out.userDir = v;
    } else if (o == "--kids") {
      out.edition = "game_kids";
    } else if (o == "--verbose") {
      out.verbose = true;
    } else if (o == "--bot") {
      out.bot = true;
    } else {
      return error = "unknown option " + o, false;
    }
  }
  if (out.level == 0) return error = "--level is needed", false;
  return true;
}

// An unreadable file gives nullopt, which the caller can tell from an empty script.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

tandril::forms::ZuvoTandrilGameFrameworkFormManager& forms() {
  return tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance();
}

// Gives null both when no form is open and when the last form in the list is of another type.
template <class T>
std::shared_ptr<T> topForm() {
  auto& list = forms().forms();
  return list.empty() ? nullptr : std::dynamic_pointer_cast<T>(list.back());
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::string error;
  if (!parse({argv + 1, argv + argc}, args, error)) {
    std::fprintf(stderr, "levelrun: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  std::string script;
  if (args.script) {
    auto text = readFile(*args.script);
    if (!text) {
      std::fprintf(stderr, "levelrun: %s cannot be read\n", args.script->c_str());
      return 2;
    }
    script = *text;
  }
  // Log lines are dropped or sent to stderr, so the sink adds nothing to the JSON result on
  // stdout.
  if (!args.verbose) rt::Log::instance().setSink([](const std::string&) {});
  else rt::Log::instance().setSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });

  // A fresh player folder unless one is given: earlier runs leave no progress behind.
  std::filesystem::path tempUser;
  if (!args.userDir) {
    // The process id keeps runs that go on at the same time apart, for example levelrun-4321-1 for
    // process 4321 with seed 1.
    tempUser = std::filesystem::temp_directory_path() /
               ("levelrun-" + std::to_string(::getpid()) + "-" + std::to_string(args.seed));
    args.userDir = tempUser.string();
  }
  rt::Options options;
  options.headless = true;
  // Pictures need a renderer that really draws; without --shots the null one is enough.
  options.renderer = args.shots ? "software" : "null";
  options.seed = args.seed;
  options.dataDir = args.dataDir;
  options.userDir = args.userDir;
  rt::Application app(options, "levelrun");
  if (!app.start()) return 1;
  // Seeded again after start-up, so the numbers drawn from here on depend on the seed and not on
  // what start() may have used.
  rt::Runtime::instance().random().seed(args.seed);
  // Jitter has a generator of its own, so moving the taps takes no numbers from the game's
  // sequence. Seed 1 gives 7936 here.
  rt::Random jitterRandom(args.seed * 7919 + 17);
  if (args.jitter > 0) script = levelrun::jitterScript(script, args.jitter, jitterRandom);

  PogglewoodMobile::edition(args.edition);
  registerGameClasses();
  rt::Renderer* renderer = app.renderer();
  auto preloader = Preloader::create();
  placeOnNativeStage(renderer->nativeStage(), preloader);
  ZuvoTandrilGameFrameworkAddons::instance().watchContext(*renderer);

  // Raised by the listener while app.frame() runs; the two waiting loops below watch it to learn
  // that a screen change has ended.
  int gatesFinished = 0;
  tandril::ZuvoTandrilGameFramework::instance().addEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH, [&](rt::Event&) { ++gatesFinished; });

  std::string extra;  // the diving levels' figures, appended to the line
  // Reads extra when called, so the diving figures must be put together before the call.
  auto json = [&](const char* outcome, long frame, unsigned stars) {
    std::printf("{\"level\": %d, \"outcome\": \"%s\", \"frame\": %ld, \"stars\": %u%s}\n", args.level, outcome,
                frame, stars, extra.c_str());
    std::fflush(stdout);
  };
  // Deletes just the folder made up above; a folder given with --user-dir leaves tempUser empty
  // and is kept. The error_code overload keeps a failed deletion from throwing.
  auto cleanUp = [&] {
    if (!tempUser.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(tempUser, ec);
    }
  };
  // Cleans up and returns 1, so callers can end main with a single return statement.
  auto failStart = [&](const std::string& why) {
    std::fprintf(stderr, "levelrun: %s\n", why.c_str());
    cleanUp();
    return 1;
  };

  // Start-up up to the main menu with its curtain lifted.
  for (int i = 0; i < 3000 && gatesFinished == 0; ++i) app.frame();
  if (gatesFinished == 0) return failStart("the game did not reach its first screen");
  auto& shell = games::GameEngine::instance();
  // Levels are counted from 1 on the command line and from 0 in the game: --level 12 selects index
  // 11.
  shell.current_level(static_cast<std::uint32_t>(args.level - 1));
  const auto* level = shell.getCurrentLevel();
  if (!level) return failStart("the pack has no level " + std::to_string(args.level));
  tandril::ZuvoTandrilGameFramework::instance().goToForm("level");
  // The count is taken before the loop so that only a gate finishing after this point ends the
  // wait. The wait is limited to 600 frames, which is 20 seconds at the 30 frames per second used
  // for the timeout.
  int opened = gatesFinished;
  for (int i = 0; i < 600 && gatesFinished == opened; ++i) app.frame();
  auto form = topForm<forms::GameLevelForm>();
  auto* engine = GameQor::instance().get();
  auto state = engine ? std::dynamic_pointer_cast<game::states::BaseLevelState>(engine->currentState()) : nullptr;
  // Past this check engine is not null either, because state can be set only through it. The loop
  // and the teardown rely on that.
  if (!form || !state) return failStart("level " + std::to_string(args.level) + " did not open");

  std::optional<std::pair<const char*, unsigned>> outcome;
  auto dive = std::dynamic_pointer_cast<game::states::DiveState>(state);
  double victoryFrames = 0;
  unsigned victoryScore = 0;
  // The first signal decides the result, and later ones are ignored. These handlers hold
  // references to locals of main, so the level must not outlive them.
  state->victorySignal.add([&](double frames, unsigned stars, bool, unsigned score) {
    if (outcome) return;
    outcome = std::make_pair("victory", stars);
    victoryFrames = frames;
    victoryScore = score;
  });
  state->failSignal.add([&](double) {
    if (!outcome) outcome = std::make_pair("fail", 0u);
  });

  // The hooks must be filled in before the driver is constructed from them. The bot's lambda
  // refers to this object too, so it has to stay alive as long as the bot.
  rt::ScriptDriver::Hooks hooks;
  hooks.touch = rt::ScriptDriver::stageTouch(renderer->stage());
  hooks.locate = [renderer](const std::string& name) { return locateLevelObject(renderer->stage(), name); };
  hooks.screenshot = [renderer](const std::string& file) { return renderer->saveScreenshot(file); };
  rt::ScriptDriver driver(hooks);
  // A script that does not parse ends the run with code 2 before any level frame has been counted.
  if (!driver.parse(script, args.script.value_or("script"))) {
    std::fprintf(stderr, "levelrun: %s\n", driver.error().c_str());
    cleanUp();
    return 2;
  }
  // Made before the loop because frame 0 already takes a picture.
  if (args.shots) std::filesystem::create_directories(*args.shots);

  levelrun::DiveBot bot([&hooks](double x, double y) { hooks.touch(rt::TouchPhase::Hover, x, y); });
  // The pools' size and the objects placed so far at the end of each third of the level's clock.
  std::vector<std::size_t> pooled, placed;
  // Stays 0 outside diving levels, which turns the sampling off. A level time of 60 seconds gives
  // 1800 frames, with samples at 600, 1200 and 1800.
  const long divingFrames = dive ? static_cast<long>(dive->record().levelTime * 30) : 0;

  // Adding 0.5 rounds to the nearest frame: 0.99 seconds is 29.7 frames and becomes 30.
  const long limit = static_cast<long>(args.timeout * 30 + 0.5);
  long frame = 0;
  for (; frame < limit && !outcome; ++frame) {
    // The pointer moves before the script step and the game frame, so this frame already sees the
    // new position.
    if (dive && args.bot) bot.step(*dive);
    // Frame 0 is excluded because it is a multiple of everything, and the size test stops the
    // sampling after three entries.
    if (dive && divingFrames > 0 && frame > 0 && frame % (divingFrames / 3) == 0 && pooled.size() < 3)
    {
      pooled.push_back(levelrun::DiveBot::pooledObjects(*dive));
      // A manager that is absent counts as 0 objects placed.
      placed.push_back((dive->linesIM() ? dive->linesIM()->nextPlace() : 0) +
                       (dive->figuresIM() ? dive->figuresIM()->nextPlace() : 0));
    }
    if (args.shots && frame % args.every == 0) {
      char name[64];
      std::snprintf(name, sizeof name, "level%02d_%05ld.png", args.level, frame);
      renderer->saveScreenshot((std::filesystem::path(*args.shots) / name).string());
    }
    // Script input goes in first, then the game advances by one frame and can react to it.
    driver.step();
    app.frame();
    if (engine->currentState() != state) break;  // the level screen closed without an outcome
  }
  if (args.shots) {
    char name[64];
    // The _end suffix keeps this picture from replacing a regular one taken at the same frame
    // number.
    std::snprintf(name, sizeof name, "level%02d_%05ld_end.png", args.level, frame);
    renderer->saveScreenshot((std::filesystem::path(*args.shots) / name).string());
  }
  if (dive) {
    // On a fail or timeout the score and levelFrames remain 0, since only the victory handler sets
    // them.
    extra = ", \"score\": " + std::to_string(victoryScore) + ", \"levelFrames\": " +
            std::to_string(static_cast<long>(victoryFrames)) + ", \"pooled\": [";
    for (std::size_t i = 0; i < pooled.size(); ++i) extra += (i ? ", " : "") + std::to_string(pooled[i]);
    extra += "], \"placed\": [";
    for (std::size_t i = 0; i < placed.size(); ++i) extra += (i ? ", " : "") + std::to_string(placed[i]);
    extra += "]";
  }
  // Without an outcome the word is "timeout", also when the loop ended early because the state
  // changed.
  if (outcome) json(outcome->first, frame, outcome->second);
  else json("timeout", frame, 0);
  // The exit code tells whether the script driver failed, not how the level ended: a lost level or
  // a timeout still returns 0, and callers must read the JSON for that.
  int code = driver.failed() ? 3 : 0;
  // Tear the level down while the sound player and the other services it
  // stops at removal still exist; left to exit, it would go after them.
  engine->clearState();
  cleanUp();
  return code;
}
