#pragma once
// A weld: fixes the last body under its point to the body listed before it
// (or to the world), keeping the angle between them that they had when the
// level was built. Its picture follows the first body.
#include <memory>

#include "engine/physics/Constraint.h"
#include "game/joints/BaseJoint.h"

namespace game::joints {

class GameWeldJoint : public BaseJoint {
 public:
  using BaseJoint::BaseJoint;

  bool build() override;
  void update(double dt) override;

  const std::shared_ptr<engine::physics::Body>& body1() const { return _body1; }
  const std::shared_ptr<engine::physics::Body>& body2() const { return _body2; }

 protected:
  void init() override;
  void destroy() override;

 private:
  std::shared_ptr<engine::physics::Body> _body1;
  std::shared_ptr<engine::physics::Body> _body2;
  engine::physics::Vec2 _anchor1;
  std::shared_ptr<engine::physics::Constraint> _constraint;
};

}  // namespace game::joints
