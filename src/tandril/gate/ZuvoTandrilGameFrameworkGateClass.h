#pragma once
// A gate class as the gates manager keeps it: its qualified class name, the
// `NAME` that screen definitions use, and how to make one in a gate layer.
// Gate classes are found by class name in `gateClasses()`.
#include <functional>
#include <memory>
#include <string>

#include <map>
#include "tandril/gate/ZuvoTandrilGameFrameworkAbstractGate.h"

namespace tandril::gate {

struct ZuvoTandrilGameFrameworkGateClass {
  using Factory = std::function<GatePtr(const std::shared_ptr<rt::DisplayObjectContainer>&)>;

  std::string className;
  std::string NAME;
  Factory create;

  template <typename T>
  static ZuvoTandrilGameFrameworkGateClass of(std::string className) {
    return {std::move(className), T::NAME,
            [](const std::shared_ptr<rt::DisplayObjectContainer>& layer) -> GatePtr {
              return ZuvoTandrilGameFrameworkAbstractGate::create<T>(layer);
            }};
  }
};

// Gate classes by qualified class name, filled by the game's registration table.
class ZuvoTandrilGameFrameworkGateClasses {
 public:
  static ZuvoTandrilGameFrameworkGateClasses& instance();

  template <typename T>
  void add(const std::string& className) {
    _classes[className] = ZuvoTandrilGameFrameworkGateClass::of<T>(className);
  }
  // Null when the class was never registered.
  const ZuvoTandrilGameFrameworkGateClass* find(const std::string& className) const;

 private:
  ZuvoTandrilGameFrameworkGateClasses() = default;
  std::map<std::string, ZuvoTandrilGameFrameworkGateClass> _classes;
};

}  // namespace tandril::gate
