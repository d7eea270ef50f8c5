#pragma once

namespace rt {

// Something the animation clock advances once per GPU frame.
class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void advanceTime(double seconds) = 0;
};

}  // namespace rt
