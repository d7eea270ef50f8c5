#include "games/LevelObjectClasses.h"

namespace games {

LevelObjectClasses& LevelObjectClasses::instance() {
  static LevelObjectClasses classes;
  return classes;
}

engine::GameObjectPtr LevelObjectClasses::create(const std::string& className, const std::string& name,
                                                 rt::Record params) const {
  auto it = _classes.find(className);
  return it == _classes.end() ? nullptr : it->second(name, std::move(params));
}

}  // namespace games
