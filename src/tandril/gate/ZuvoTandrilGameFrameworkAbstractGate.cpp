/*
 * Runs a screen transition as three hub events in a fixed order: start, close, finish. The base
 * script raises them all within ini(), so the new screen is built and the gate disposed before
 * ini() returns. A subclass that spreads them over time must still reach finish(), since the gates
 * manager refuses other gates until then.
 */
#include "tandril/gate/ZuvoTandrilGameFrameworkAbstractGate.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril::gate {

using Event = ZuvoTandrilGameFrameworkEvent;

void ZuvoTandrilGameFrameworkAbstractGate::ini(const std::shared_ptr<rt::DisplayObjectContainer>& gateLayer) {
  _spGateContainer = gateLayer;
  // Added before the script runs, because the base script already takes the gate out again.
  if (_spGateContainer) _spGateContainer->addChild(self());
  engine();
}

void ZuvoTandrilGameFrameworkAbstractGate::engine() {
  start();
  close();
  finish();
}

void ZuvoTandrilGameFrameworkAbstractGate::start() {
  ZuvoTandrilGameFramework::instance().dispatchEventWith(Event::GATE_START);
}

void ZuvoTandrilGameFrameworkAbstractGate::close() {
  ZuvoTandrilGameFramework::instance().dispatchEventWith(Event::GATE_CLOSE);
}

void ZuvoTandrilGameFrameworkAbstractGate::finish() {
  // A second call raises no second finish event.
  if (disposed()) return;
  // The gates manager lets go of the gate inside the finish event.
  auto keep = self();
  // Skipped when the gate has no layer or has been moved to another parent.
  if (_spGateContainer && parent() == _spGateContainer.get()) _spGateContainer->removeChild(this);
  _spGateContainer.reset();
  dispose();
  ZuvoTandrilGameFramework::instance().dispatchEventWith(Event::GATE_FINISH);
}

}  // namespace tandril::gate
