#pragma once
// The diving level's object pools, one per pooled class (qualified names such
// as "game.food.Apr"), registered with the level state, which takes back every
// pooled object whose kill flag is set. The item managers and the submarine
// take their food and bathyscaphes from here.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace game::diving {

class DynorPoolsCollection {
 public:
  DynorPoolsCollection(engine::State& state, std::vector<std::string> classes);
  ~DynorPoolsCollection();

  // Null for a class that has no pool.
  engine::ObjectPool* getPool(const std::string& className) const;
  // An object of the class from its pool, initialised with params; null without a pool.
  engine::GameObjectPtr getObject(const std::string& className, const rt::Record& params = rt::Record::object());
  const std::vector<std::string>& classes() const { return _classes; }
  // Every pool removes all its objects, in the order of the list.
  void destroy();

 private:
  std::vector<std::string> _classes;
  std::map<std::string, std::shared_ptr<engine::ObjectPool>> _pools;
};

}  // namespace game::diving
