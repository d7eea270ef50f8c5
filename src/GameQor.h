#pragma once
// The level engine object of the whole run: the game store's atlases in its
// texture manager, the input holder, the player record and the achievements;
// it makes the level states that the level screen asks for.
#include <functional>
#include <memory>

#include "GameAssetManager.h"
#include "NonKeyboardInput.h"
#include "engine/core/Engine.h"
#include "etc/PellaryManager.h"
#include "game/AchievementsManager.h"
#include "game/Player.h"
#include "game/states/BaseLevelState.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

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

  using LevelStatePtr = std::shared_ptr<game::states::BaseLevelState>;
  using LevelTreePtr = tandril::depositary::virtual_::VirtualDisplayObjectPtr;
  // Makes a level state: a puzzle level of the tree when bonusLevelId is
  // negative, else the diving level of that index with its clock field.
  using LevelStateFactory = std::function<LevelStatePtr(const rt::ContainerPtr& container, const LevelTreePtr& levelTree,
                                                        int bonusLevelId, const rt::TextFieldPtr& timeField)>;

  // A new puzzle level state drawn into the container, handed to the engine
  // as its state and returned before it is ever updated.
  LevelStatePtr iniLevel(rt::ContainerPtr container, LevelTreePtr levelTree);
  // The same for a diving level of the bonus index 0 to 4.
  LevelStatePtr iniBonusLevel(rt::ContainerPtr container, int bonusLevelId, rt::TextFieldPtr timeField);
  // Destroys the current level state; nothing without one.
  void clearState();
  // Replaces the maker of level states (tests give states of their own).
  void levelStateFactory(LevelStateFactory factory) { _levelStateFactory = std::move(factory); }
  const LevelStateFactory& levelStateFactory() const { return _levelStateFactory; }

  GameQor();

 private:
  NonKeyboardInput _input;
  std::unique_ptr<etc::PellaryManager> _pellaryManager;
  game::Player _player;
  std::unique_ptr<game::AchievementsManager> _am;
  LevelStateFactory _levelStateFactory;
  bool _bResizes = true;
  bool _bConsole = true;
};
