/*
 * Keeps a column of water tiles around the hero's height, adding at the top and dropping at the
 * bottom as the hero climbs. The deque is ordered from lowest to highest, so its two ends are all
 * that update() has to look at.
 */
#include "game/diving/FallBackground.h"

#include "GameQor.h"
#include "game/BaseHero.h"
#include "game/Settings.h"
#include "game/states/BaseLevelState.h"
#include "runtime/display/Image.h"

namespace game::diving {

namespace {

std::shared_ptr<engine::SpriteObject> makeTile() {
  auto tile = engine::GameObject::create<engine::SpriteObject>("bgTile");
  auto textures = GameQor::assetManager().getTextures(FallBackground::TEXTURE);
  auto image = std::make_shared<rt::Image>(textures.empty() ? nullptr : textures.back());
  // Stacked tiles overlap by one pixel, so no seam opens between them.
  double height = image->height() > 1 ? image->height() - 1 : static_cast<double>(Settings::height);
  tile->setHeight(height);
  tile->setView(image);
  tile->setRegistration("topLeft");
  tile->setParallaxY(FallBackground::PARALLAX);
  return tile;
}

}  // namespace

FallBackground::FallBackground(std::string name, rt::Record params) : engine::GameObject(std::move(name), std::move(params)) {}

void FallBackground::addedToState() {
  if (!state()) return;
  // Made here and not in the constructor because the pool needs the state.
  _pool = std::make_shared<engine::ObjectPool>(*state(), [] { return engine::GameObjectPtr(makeTile()); });
  _pool->prefill(PREFILL);
  _tiles.push_back(takeTile(Settings::height));
  setUpdateCallEnabled(true);
}

std::shared_ptr<engine::SpriteObject> FallBackground::takeTile(double y) {
  auto tile = std::static_pointer_cast<engine::SpriteObject>(_pool->getObject(rt::Record{{"x", 0}, {"y", y}}));
  return tile;
}

void FallBackground::update(double) {
  auto* level = states::BaseLevelState::current();
  if (!level || !level->hero() || _tiles.empty()) return;
  // The hero's height in the tiles' slower layer: y -1000 becomes -700.
  double h = level->hero()->y() * PARALLAX;
  auto highest = _tiles.back();
  // Adds at most one tile per call, while the top one is less than two screen heights above that
  // point.
  if (highest->y() + 2.0 * Settings::height > h) _tiles.push_back(takeTile(highest->y() - highest->height()));
  auto lowest = _tiles.front();
  // At -700, a tile goes once its top is below 68.
  if (lowest->y() > h + REMOVE_DISTANCE) {
    _tiles.pop_front();
    lowest->setKill(true);
  }
}

void FallBackground::destroy() {
  for (auto& tile : _tiles) tile->setKill(true);
  _tiles.clear();
  if (_pool) _pool->destroy();
  _pool.reset();
  engine::GameObject::destroy();
}

}  // namespace game::diving
