#pragma once
// Level-object classes by the qualified name that layout trees give in the
// "className" key of a node's parameters ("game.food.Apple"). A factory takes
// the object's name and its parameter record, builds the object through
// engine::GameObject::create and hands it back unplaced.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "runtime/core/Record.h"

namespace games {

class LevelObjectClasses {
 public:
  using Factory = std::function<engine::GameObjectPtr(const std::string& name, rt::Record params)>;

  static LevelObjectClasses& instance();

  void add(const std::string& className, Factory factory) { _classes[className] = std::move(factory); }
  template <typename T>
  void add(const std::string& className) {
    add(className, [](const std::string& name, rt::Record params) -> engine::GameObjectPtr {
      return engine::GameObject::create<T>(name, std::move(params));
    });
  }
  bool has(const std::string& className) const { return _classes.count(className) != 0; }
  // The registered names, sorted.
  std::vector<std::string> names() const;
  // Null when the class was never registered.
  engine::GameObjectPtr create(const std::string& className, const std::string& name, rt::Record params) const;
  void clear() { _classes.clear(); }

 private:
  LevelObjectClasses() = default;
  std::map<std::string, Factory> _classes;
};

}  // namespace games
