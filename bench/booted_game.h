#pragma once
// The game booted inside a benchmark as the program boots it (the stores, the
// Preloader, the start-up screens), up to a main menu at rest, and a pack level
// opened from there. Used by the frame benchmarks.
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/app/Application.h"

namespace engine {
class Engine;
}
namespace game::states {
class BaseLevelState;
}

namespace bench {

struct BootedGame {
  std::unique_ptr<rt::Application> app;
  std::filesystem::path user;  // a user folder of its own, removed with it
  int gatesFinished = 0;       // curtains that have lifted
  BootedGame() = default;
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;
  ~BootedGame();
};

// Starts the program with `options` (its user folder is replaced by a fresh one) and
// runs frames until the first curtain has lifted off the main menu, then `settleFrames`
// more. Null when the start failed or the menu never came.
std::unique_ptr<BootedGame> bootToMainMenu(rt::Options options, const std::string& name, int settleFrames = 0);

struct OpenLevel {
  std::shared_ptr<game::states::BaseLevelState> state;
  engine::Engine* engine = nullptr;
};

// Opens pack level `level` (from 1) on the level screen and lets its pieces
// come to rest, as a player finds the level; no state when it did not open.
OpenLevel openLevel(BootedGame& game, int level);

}  // namespace bench
