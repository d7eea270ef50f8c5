/*
 * Builds a pool for each listed class up front and hands out objects by class name. New objects
 * come from the level class registry, so the names must be registered there by the time a pool
 * creates one.
 */
#include "game/diving/DynorPoolsCollection.h"

#include "game/LevelTweens.h"
#include "games/LevelObjectClasses.h"

namespace game::diving {

DynorPoolsCollection::DynorPoolsCollection(engine::State& state, std::vector<std::string> classes)
    : _classes(std::move(classes)) {
  for (const auto& className : _classes) {
    // Captures its own copy of the name, since the pool keeps the factory.
    auto factory = [className] {
      return games::LevelObjectClasses::instance().create(className, className, rt::Record::object());
    };
    auto pool = std::make_shared<engine::ObjectPool>(state, factory, rt::Record::object(), 1);
    // A returning object must not be moved on by a tween of its earlier use.
    pool->setTweenKiller([](engine::GameObject& object) { levelTweens().killTweensOf(&object); });
    _pools[className] = std::move(pool);
  }
}

DynorPoolsCollection::~DynorPoolsCollection() = default;

// The pointer stays owned by this collection.
engine::ObjectPool* DynorPoolsCollection::getPool(const std::string& className) const {
  auto it = _pools.find(className);
  return it == _pools.end() ? nullptr : it->second.get();
}

engine::GameObjectPtr DynorPoolsCollection::getObject(const std::string& className, const rt::Record& params) {
  auto* pool = getPool(className);
  return pool ? pool->getObject(params) : nullptr;
}

void DynorPoolsCollection::destroy() {
  // Follows the list, because the map would go in alphabetical order.
  for (const auto& className : _classes)
    if (auto* pool = getPool(className)) pool->destroy();
}

}  // namespace game::diving
