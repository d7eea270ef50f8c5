#pragma once
// The pointer position in design-space pixels and the latest accelerometer
// reading, for the diving hero's steering.
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"

namespace rt {
class Stage;
}

class NonKeyboardInput {
 public:
  // Starts at the centre of the design space and follows the GPU stage's touches.
  void init(rt::Stage* stage);

  double mx() const { return _nMx; }
  double my() const { return _nMy; }
  double accelerationX() const { return _nAccelerationX; }
  double accelerationY() const { return _nAccelerationY; }
  // One accelerometer reading, as the runtime delivers it.
  void accelerometerReading(double x, double y) {
    _nAccelerationX = x;
    _nAccelerationY = y;
  }

 private:
  double _nMx = 682;
  double _nMy = 384;
  double _nAccelerationX = 0;
  double _nAccelerationY = 0;
  rt::Lifetime _life;
};
