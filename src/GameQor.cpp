#include "GameQor.h"

#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

const std::shared_ptr<GameQor>& GameQor::instance() {
  static std::shared_ptr<GameQor> engine = std::make_shared<GameQor>();
  return engine;
}

GameAssetManager& GameQor::assetManager() {
  static GameAssetManager manager;
  return manager;
}

GameQor::GameQor() {
  auto& framework = tandril::ZuvoTandrilGameFramework::instance();
  rt::Renderer* renderer = framework.tandril();
  auto atlases = framework.depositary().getAtlasses("depositary_game");
  for (std::size_t i = 0; i < atlases.size(); ++i) assetManager().addTextureAtlas("atlas" + std::to_string(i), atlases[i]);
  _input.init(renderer ? &renderer->stage() : nullptr);
  _pellaryManager = std::make_unique<etc::PellaryManager>(framework.localStore());
  if (auto saved = _pellaryManager->getAchievementsData()) _player.achievementsData = *saved;
  _am = std::make_unique<game::AchievementsManager>(_player);
}

void GameQor::clearState() {
  if (!state()) return;
  engine::Engine::clearState();
}
