#pragma once
// The store classes the asset store manager makes by name, each with its kind:
// atlas, particle and sound stores are registered by the manager, any other
// class (a font store) is only made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractMediaDepositary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractParticleDepositary.h"

namespace tandril::depositary {

// A made store: exactly one member is set.
struct MadeDepositary {
  AtlasDepositaryPtr atlas;
  ParticleDepositaryPtr particle;
  MediaDepositaryPtr media;
  std::shared_ptr<void> other;

  bool empty() const { return !atlas && !particle && !media && !other; }
};

class DepositaryClasses {
 public:
  using Factory = std::function<MadeDepositary()>;

  static DepositaryClasses& instance();

  void add(const std::string& className, Factory factory) { _factories[className] = std::move(factory); }
  template <typename T>
  void add(const std::string& className) {
    add(className, [] {
      MadeDepositary made;
      auto store = std::make_shared<T>();
      if constexpr (std::is_base_of_v<ZuvoTandrilGameFrameworkAbstractAtlasDepositary, T>) made.atlas = store;
      else if constexpr (std::is_base_of_v<ZuvoTandrilGameFrameworkAbstractParticleDepositary, T>) made.particle = store;
      else if constexpr (std::is_base_of_v<ZuvoTandrilGameFrameworkAbstractMediaDepositary, T>) made.media = store;
      else made.other = store;
      return made;
    });
  }
  bool has(const std::string& className) const { return _factories.count(className) != 0; }
  // Empty when the class was never added.
  MadeDepositary create(const std::string& className) const;

 private:
  std::map<std::string, Factory> _factories;
};

}  // namespace tandril::depositary
