/*
 * Each class stores what its joint is built from, the anchors in body coordinates and any settings
 * of its own, while the base class takes the bodies and the collision flag. Nothing is measured
 * here, so makeNative has all it needs whenever it runs.
 */
#pragma once
// Internal: the two-body constraint kinds.
#include "engine/physics/Constraint.h"

namespace engine::physics::detail {

// Here the caller chooses whether the joined bodies collide; the other two kinds pass false.
class PivotConstraint : public Constraint {
 public:
  PivotConstraint(PhysicsWorld& w, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 localA, Vec2 localB,
                  bool collide)
      : Constraint(Kind::Pivot, w, {std::move(a), std::move(b)}, collide), localA_(localA), localB_(localB) {}

 private:
  void* makeNative() override;
  Vec2 localA_, localB_;
};

class WeldConstraint : public Constraint {
 public:
  WeldConstraint(PhysicsWorld& w, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 localA, Vec2 localB,
                 double phase)
      : Constraint(Kind::Weld, w, {std::move(a), std::move(b)}, false),
        localA_(localA), localB_(localB), phase_(phase) {}

 private:
  void* makeNative() override;
  Vec2 localA_, localB_;
  // In radians, b's angle relative to a's, which the joint takes as its reference angle.
  double phase_;
};

class SoftPivotConstraint : public Constraint {
 public:
  SoftPivotConstraint(PhysicsWorld& w, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 localA,
                      Vec2 localB, double frequency, double damping)
      : Constraint(Kind::SoftPivot, w, {std::move(a), std::move(b)}, false),
        localA_(localA), localB_(localB), frequency_(frequency), damping_(damping) {}

 private:
  void* makeNative() override;
  Vec2 localA_, localB_;
  // Frequency in Hz and a damping ratio, where 1 is critical damping; they become stiffness only
  // when the joint is made.
  double frequency_, damping_;
};

}  // namespace engine::physics::detail
