#pragma once
// A one-sided rope over two wheels joining two hooks. The solver's pulley is
// two-sided, so its joint is dropped while the rope goes slack and made again
// when the rope tightens.
#include "engine/physics/Constraint.h"

namespace engine::physics {

class PulleyConstraint : public Constraint {
 public:
  double maxLength() const { return maxLength_; }
  double ratio() const { return ratio_; }
  // |A1 - A2| + ratio |A4 - A3| at the bodies' current places.
  double currentLength() const;
  bool slack() const { return !engaged(); }

 private:
  friend class PhysicsWorld;
  PulleyConstraint(PhysicsWorld& world, std::vector<std::shared_ptr<Body>> bodies, Vec2 localA,
                   Vec2 localB, double maxLength, double ratio);
  void* makeNative() override;
  void beforeStep() override;
  void afterStep() override;
  // Rate of change of the rope length (px/s) from the hooks' velocities.
  double lengthRate() const;

  Vec2 localA_, localB_;
  double maxLength_, ratio_;
};

}  // namespace engine::physics
