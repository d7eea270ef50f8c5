/*
 * Picks a gate class by its NAME, creates the gate in the gate layer and lets one run at a time.
 * Creating a gate also runs its script, so the finish event may arrive before start() has the gate
 * in hand. An unknown name or a gate that throws falls back to the base gate, so the requested
 * screen change still goes ahead.
 */
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"

#include <exception>

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril::gate {

using Event = ZuvoTandrilGameFrameworkEvent;

ZuvoTandrilGameFrameworkGatesManager& ZuvoTandrilGameFrameworkGatesManager::instance() {
  static ZuvoTandrilGameFrameworkGatesManager manager;
  return manager;
}

ZuvoTandrilGameFrameworkGatesManager::ZuvoTandrilGameFrameworkGatesManager() {
  auto& hub = ZuvoTandrilGameFramework::instance();
  hub.addEventListener(Event::GATE_START, [](rt::Event&) {});
  hub.addEventListener(Event::GATE_CLOSE, [](rt::Event&) {});
  // Dropping the reference and the flag together lets the next start() through; the gate keeps
  // itself alive until its finish() returns.
  hub.addEventListener(Event::GATE_FINISH, [this](rt::Event&) {
    _currentGate.reset();
    _bActive = false;
  });
}

void ZuvoTandrilGameFrameworkGatesManager::add(const ZuvoTandrilGameFrameworkGateClass& gateClass) {
  _arrGates.push_back(gateClass);
  // An earlier class with the same NAME stays in the list, and only the index moves on. After two
  // such classes gates() lists both, while the name leads to position 1.
  _index[gateClass.NAME] = _arrGates.size() - 1;
}

void ZuvoTandrilGameFrameworkGatesManager::add(const std::string& className) {
  if (const auto* gateClass = ZuvoTandrilGameFrameworkGateClasses::instance().find(className)) {
    add(*gateClass);
    return;
  }
  ZuvoTandrilGameFramework::instance().log("Error add gate. Gate class '" + className + "' is not exist");
}

std::vector<std::string> ZuvoTandrilGameFrameworkGatesManager::gates() const {
  std::vector<std::string> out;
  for (auto& g : _arrGates) out.push_back(g.className);
  return out;
}

void ZuvoTandrilGameFrameworkGatesManager::start(const std::string& name) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  if (_bActive) {
    framework.log("Warning start() gate. Can't start new gate becouse current gate is not finished");
    return;
  }
  // Set before the gate is made, because a gate that finishes during creation clears it through
  // the finish listener. Setting it afterwards would leave the manager active with no gate
  // running.
  _bActive = true;
  GatePtr gate = makeGate(name);
  // A gate that finished inside its construction is already forgotten.
  if (_bActive) _currentGate = std::move(gate);
}

GatePtr ZuvoTandrilGameFrameworkGatesManager::makeGate(const std::string& name) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  auto it = _index.find(name);
  // The base gate has no special case: asked for by its own NAME without being registered, it is
  // also made here, with the log line.
  if (it == _index.end()) {
    framework.log("Error create gate. Gate '" + name + "' is not exist. Turn On Default Gate");
    return ZuvoTandrilGameFrameworkAbstractGate::create(_spGateContainer);
  }
  const ZuvoTandrilGameFrameworkGateClass& gateClass = _arrGates[it->second];
  // Remembers the layer's size so that a failure can be undone: with 2 children before and 3
  // after, only index 2 is removed and the older ones stay.
  int childrenBefore = _spGateContainer ? _spGateContainer->numChildren() : 0;
  try {
    return gateClass.create(_spGateContainer);
  } catch (const std::exception& error) {
    // Drop whatever the failed gate left in the layer.
    if (_spGateContainer)
      while (_spGateContainer->numChildren() > childrenBefore)
        _spGateContainer->removeChildAt(_spGateContainer->numChildren() - 1, true);
    framework.log("Error create gate. Gate class '" + gateClass.className +
                      "' is not extended form ZuvoTandrilGameFrameworkAbstractGate. Turn On Default Gate",
                  std::string(error.what()));
    // If the failed gate had already raised its close event, the form manager has nothing pending
    // and this gate's close builds no second screen.
    return ZuvoTandrilGameFrameworkAbstractGate::create(_spGateContainer);
  }
}

}  // namespace tandril::gate
