#pragma once
// The common part of the pin and the weld: at its build the joint takes the
// last body under its point and the body listed before it (or the world's
// static body), joins them with the constraint its kind makes, and its picture
// then follows the first body.
#include <memory>

#include "engine/physics/Constraint.h"
#include "game/joints/BaseJoint.h"

namespace game::joints {

class PairJoint : public BaseJoint {
 public:
  using BaseJoint::BaseJoint;

  bool build() override;
  void update(double dt) override;

  const std::shared_ptr<engine::physics::Body>& body1() const { return _body1; }
  const std::shared_ptr<engine::physics::Body>& body2() const { return _body2; }
  const std::shared_ptr<engine::physics::Constraint>& constraint() const { return _constraint; }

 protected:
  // The kind's constraint between the two bodies at the point.
  virtual std::shared_ptr<engine::physics::Constraint> join(engine::physics::PhysicsWorld& world,
                                                            const std::shared_ptr<engine::physics::Body>& body1,
                                                            const std::shared_ptr<engine::physics::Body>& body2,
                                                            engine::physics::Vec2 point) = 0;
  void destroy() override;

 private:
  std::shared_ptr<engine::physics::Body> _body1;
  std::shared_ptr<engine::physics::Body> _body2;
  engine::physics::Vec2 _anchor1;
  std::shared_ptr<engine::physics::Constraint> _constraint;
};

}  // namespace game::joints
