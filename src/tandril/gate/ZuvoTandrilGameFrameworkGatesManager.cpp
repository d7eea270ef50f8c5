#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril::gate {

ZuvoTandrilGameFrameworkGatesManager& ZuvoTandrilGameFrameworkGatesManager::instance() {
  static ZuvoTandrilGameFrameworkGatesManager manager;
  return manager;
}

ZuvoTandrilGameFrameworkGatesManager::ZuvoTandrilGameFrameworkGatesManager() {
  ZuvoTandrilGameFramework::instance().addEventListener(ZuvoTandrilGameFrameworkEvent::GATE_FINISH,
                                                        [this](rt::Event&) { _bActive = false; });
}

void ZuvoTandrilGameFrameworkGatesManager::add(const std::string& gateClass) {
  for (auto& g : _arrGates)
    if (g == gateClass) return;
  _arrGates.push_back(gateClass);
}

}  // namespace tandril::gate
