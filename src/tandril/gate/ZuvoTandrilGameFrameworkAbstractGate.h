#pragma once
// The base of every screen transition, and by itself the base gate, which
// changes the screen at once. A gate is made by `create`: the object is
// constructed first, then `ini` adds it to the gate layer and runs `engine()`,
// so a subclass's script sees its members already made.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace tandril::gate {

class ZuvoTandrilGameFrameworkAbstractGate : public rt::Sprite {
 public:
  static constexpr const char* NAME = "base";

  // Constructs a gate of class T and runs its script in the gate layer.
  template <typename T = ZuvoTandrilGameFrameworkAbstractGate>
  static std::shared_ptr<T> create(const std::shared_ptr<rt::DisplayObjectContainer>& gateLayer) {
    auto gate = std::make_shared<T>();
    gate->ini(gateLayer);
    return gate;
  }

  // Keeps the layer, adds the gate on top of it and runs the script.
  void ini(const std::shared_ptr<rt::DisplayObjectContainer>& gateLayer);

  // The transition's script; the base runs start(), close() and finish() at once.
  virtual void engine();
  // Raises "game_gate_start" on the hub.
  virtual void start();
  // Raises "game_gate_close" on the hub; the next screen is built inside this call.
  virtual void close();
  // Leaves the gate layer, disposes the gate and raises "game_gate_finish".
  virtual void finish();

  // The gate layer; null after finish().
  const std::shared_ptr<rt::DisplayObjectContainer>& formContainer() const { return _spGateContainer; }

 private:
  std::shared_ptr<rt::DisplayObjectContainer> _spGateContainer;
};

using GatePtr = std::shared_ptr<ZuvoTandrilGameFrameworkAbstractGate>;

}  // namespace tandril::gate
