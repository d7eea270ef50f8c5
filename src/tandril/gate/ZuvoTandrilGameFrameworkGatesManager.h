#pragma once
// The gates manager: gate classes by name and the gate layer; running a gate
// comes with the gates.
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace tandril::gate {

class ZuvoTandrilGameFrameworkGatesManager {
 public:
  static ZuvoTandrilGameFrameworkGatesManager& instance();

  void add(const std::string& gateClass);
  void gateContainer(std::shared_ptr<rt::DisplayObjectContainer> layer) { _spGateContainer = std::move(layer); }
  const std::shared_ptr<rt::DisplayObjectContainer>& gateContainer() const { return _spGateContainer; }
  bool active() const { return _bActive; }
  const std::vector<std::string>& gates() const { return _arrGates; }

 private:
  ZuvoTandrilGameFrameworkGatesManager();

  std::vector<std::string> _arrGates;
  std::shared_ptr<rt::DisplayObjectContainer> _spGateContainer;
  bool _bActive = false;
};

}  // namespace tandril::gate
