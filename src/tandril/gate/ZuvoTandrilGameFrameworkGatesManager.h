#pragma once
// The gates manager: the gate classes by `NAME`, the gate layer, and one
// running gate at a time (active from `start` until "game_gate_finish").
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tandril/gate/ZuvoTandrilGameFrameworkGateClass.h"

namespace rt {
class DisplayObjectContainer;
}

namespace tandril::gate {

class ZuvoTandrilGameFrameworkGatesManager {
 public:
  static ZuvoTandrilGameFrameworkGatesManager& instance();

  // Registers a gate class under its NAME; a later class with the same NAME takes the name.
  void add(const ZuvoTandrilGameFrameworkGateClass& gateClass);
  // The same for a class registered by name in gateClasses(); an unknown class is logged.
  void add(const std::string& className);
  void gateContainer(std::shared_ptr<rt::DisplayObjectContainer> layer) { _spGateContainer = std::move(layer); }
  const std::shared_ptr<rt::DisplayObjectContainer>& gateContainer() const { return _spGateContainer; }
  bool active() const { return _bActive; }
  // Runs the gate registered under `name`, or the base gate (logged) when there is none.
  void start(const std::string& name = "");
  // The class names of the registered gates, in registration order.
  std::vector<std::string> gates() const;

 private:
  ZuvoTandrilGameFrameworkGatesManager();
  GatePtr makeGate(const std::string& name);

  std::vector<ZuvoTandrilGameFrameworkGateClass> _arrGates;
  std::map<std::string, std::size_t> _index;
  std::shared_ptr<rt::DisplayObjectContainer> _spGateContainer;
  GatePtr _currentGate;
  bool _bActive = false;
};

}  // namespace tandril::gate
