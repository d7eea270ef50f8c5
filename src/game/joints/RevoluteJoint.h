#pragma once
// A pin: lets the last body under its point turn about it on the body listed
// before it, or on the world when there is none. Its picture follows the
// first body. The chain links and the touchable pin read the two bodies.
#include <memory>

#include "engine/physics/Constraint.h"
#include "game/joints/BaseJoint.h"

namespace game::joints {

class RevoluteJoint : public BaseJoint {
 public:
  using BaseJoint::BaseJoint;

  bool build() override;
  void update(double dt) override;

  const std::shared_ptr<engine::physics::Body>& body1() const { return _body1; }
  const std::shared_ptr<engine::physics::Body>& body2() const { return _body2; }
  const std::shared_ptr<engine::physics::Constraint>& constraint() const { return _constraint; }

 protected:
  void init() override;
  // The kind's view, chosen once at construction.
  virtual void createView();
  void destroy() override;

 private:
  std::shared_ptr<engine::physics::Body> _body1;
  std::shared_ptr<engine::physics::Body> _body2;
  engine::physics::Vec2 _anchor1;
  std::shared_ptr<engine::physics::Constraint> _constraint;
};

}  // namespace game::joints
