#pragma once
// The level engine object of the whole run: the game store's atlases in its
// texture manager, the input holder, the player record and the achievements.
// Level states come with level play.
#include <memory>

#include "GameAssetManager.h"
#include "NonKeyboardInput.h"
#include "engine/core/Engine.h"
#include "etc/PellaryManager.h"
#include "game/AchievementsManager.h"
#include "game/Player.h"
#include "runtime/display/DisplayObjectContainer.h"

class GameQor : public rt::Sprite, public engine::Engine {
 public:
  // Made on first use; while it is being made, the engine's own accessor
  // already answers with it.
  static const std::shared_ptr<GameQor>& instance();
  static GameAssetManager& assetManager();

  NonKeyboardInput& nonKeyboardInput() { return _input; }
  etc::PellaryManager& pellaryManager() { return *_pellaryManager; }
  game::Player& player() { return _player; }
  game::AchievementsManager& am() { return *_am; }
  // Null only while the constructor runs.
  game::AchievementsManager* achievementsManager() { return _am.get(); }

  // Stops the engine's own reaction to stage resizes.
  void unresize() { _bResizes = false; }
  bool resizes() const { return _bResizes; }
  // The engine's developer console.
  void console(bool on) { _bConsole = on; }
  bool console() const { return _bConsole; }

  // Destroys the current level state; nothing without one.
  void clearState();

  GameQor();

 private:
  NonKeyboardInput _input;
  std::unique_ptr<etc::PellaryManager> _pellaryManager;
  game::Player _player;
  std::unique_ptr<game::AchievementsManager> _am;
  bool _bResizes = true;
  bool _bConsole = true;
};
