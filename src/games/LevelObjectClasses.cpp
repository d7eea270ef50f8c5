/*
 * Holds one process-wide map from class name to factory; a class must be added before a level that
 * names it is built, because create only looks up.
 */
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

std::vector<std::string> LevelObjectClasses::names() const {
  std::vector<std::string> out;
  for (auto& [name, factory] : _classes) out.push_back(name);
  return out;
}

}  // namespace games
