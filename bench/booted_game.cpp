/*
 * Boots the whole game inside a benchmark process and drives it by calling frame() by hand.
 * Progress is read from gatesFinished, which a listener raises at each GATE_FINISH event: booting
 * waits for the first one, and opening a level waits for the next. Both waits have a frame limit,
 * so a failed start ends in an empty result instead of a hang.
 */
#include "booted_game.h"

#include <unistd.h>

#include <cstdint>

#include "GameClasses.h"
#include "GameQor.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "engine/core/Physics.h"
#include "game/states/BaseLevelState.h"
#include "games/GameEngine.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace bench {

BootedGame::~BootedGame() {
  // Members would be destroyed only after this body, so the application is ended here, before its
  // user folder is deleted.
  app.reset();
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  if (!user.empty()) std::filesystem::remove_all(user, ec);
}

std::unique_ptr<BootedGame> bootToMainMenu(rt::Options options, const std::string& name, int settleFrames) {
  auto game = std::make_unique<BootedGame>();
  game->user = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  options.userDir = game->user.string();
  game->app = std::make_unique<rt::Application>(options, name);
  if (!game->app->start()) return nullptr;
  PogglewoodMobile::edition("game_full");
  registerGameClasses();
  rt::Renderer* renderer = game->app->renderer();
  auto preloader = Preloader::create();
  placeOnNativeStage(renderer->nativeStage(), preloader);
  ZuvoTandrilGameFrameworkAddons::instance().watchContext(*renderer);
  // The listener keeps a plain pointer, which stays valid when the unique_ptr is returned because
  // the object itself does not move.
  BootedGame* g = game.get();
  tandril::ZuvoTandrilGameFramework::instance().addEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH, [g](rt::Event&) { ++g->gatesFinished; });
  for (int i = 0; i < 3000 && game->gatesFinished == 0; ++i) game->app->frame();
  if (game->gatesFinished == 0) return nullptr;
  for (int i = 0; i < settleFrames; ++i) game->app->frame();
  return game;
}

OpenLevel openLevel(BootedGame& game, int level) {
  OpenLevel o;
  auto& shell = games::GameEngine::instance();
  shell.current_level(static_cast<std::uint32_t>(level - 1));
  if (!shell.getCurrentLevel()) return o;
  tandril::ZuvoTandrilGameFramework::instance().goToForm("level");
  // The menu's curtain is already counted, so the wait looks for a change: from 1, it ends at 2.
  int opened = game.gatesFinished;
  for (int i = 0; i < 600 && game.gatesFinished == opened; ++i) game.app->frame();
  o.engine = GameQor::instance().get();
  if (o.engine) o.state = std::dynamic_pointer_cast<game::states::BaseLevelState>(o.engine->currentState());
  if (!o.state) return o;
  for (int i = 0; i < 150; ++i) game.app->frame();
  return o;
}

}  // namespace bench
