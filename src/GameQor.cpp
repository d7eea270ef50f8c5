/*
 * Builds the level engine object on first use and puts level states into it. The constructor pulls
 * atlases, renderer and local store from the framework, so these have to be ready before the first
 * call of instance(). Puzzle and diving levels then pass through one replaceable factory, and what
 * it returns becomes the engine's state until it is replaced or cleared.
 */
#include "GameQor.h"

#include "game/LevelClasses.h"
#include "game/states/DiveState.h"
#include "game/states/LevelState.h"
#include "games/FrameworkShellServices.h"
#include "games/GameEngine.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

// The constructor and whatever it calls must not come back here: entering a static's initialiser
// again while it runs is undefined behaviour.
const std::shared_ptr<GameQor>& GameQor::instance() {
  static std::shared_ptr<GameQor> engine = std::make_shared<GameQor>();
  return engine;
}

GameAssetManager& GameQor::assetManager() {
  static GameAssetManager manager;
  return manager;
}

GameQor::GameQor() {
  game::registerLevelClasses();
  auto& framework = tandril::ZuvoTandrilGameFramework::instance();
  rt::Renderer* renderer = framework.tandril();
  auto atlases = framework.depositary().getAtlasses("depositary_game");
  // Names follow the order of the list: two atlases become "atlas0" and "atlas1".
  for (std::size_t i = 0; i < atlases.size(); ++i) assetManager().addTextureAtlas("atlas" + std::to_string(i), atlases[i]);
  if (renderer) setRoot(renderer->stagePtr());
  _input.init(renderer ? &renderer->stage() : nullptr);
  _pellaryManager = std::make_unique<etc::PellaryManager>(framework.localStore());
  // Saved achievements go into the player record before the achievements manager is built from it.
  if (auto saved = _pellaryManager->getAchievementsData()) _player.achievementsData = *saved;
  _am = std::make_unique<game::AchievementsManager>(_player);
  // The game shell unlocks medals through this manager.
  if (auto* services = dynamic_cast<games::FrameworkShellServices*>(games::GameEngine::instance().services()))
    services->setAchievementsManager(_am.get());
  _levelStateFactory = [](const rt::ContainerPtr& container, const LevelTreePtr& levelTree, int bonusLevelId,
                           const rt::TextFieldPtr& timeField) -> LevelStatePtr {
    if (bonusLevelId < 0) return std::make_shared<game::states::LevelState>(container, levelTree);
    return std::make_shared<game::states::DiveState>(container, bonusLevelId, timeField);
  };
}

GameQor::LevelStatePtr GameQor::iniLevel(rt::ContainerPtr container, LevelTreePtr levelTree) {
  LevelStatePtr state = _levelStateFactory(container, levelTree, -1, nullptr);
  // A replaced factory may return null; the engine then keeps the state it has and the caller gets
  // the null.
  if (state) setState(state);
  return state;
}

GameQor::LevelStatePtr GameQor::iniBonusLevel(rt::ContainerPtr container, int bonusLevelId, rt::TextFieldPtr timeField) {
  LevelStatePtr state = _levelStateFactory(container, nullptr, bonusLevelId, timeField);
  if (state) setState(state);
  return state;
}

void GameQor::clearState() {
  if (!state()) return;
  engine::Engine::clearState();
}
