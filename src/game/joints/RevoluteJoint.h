#pragma once
// A pin: lets the last body under its point turn about it on the body listed
// before it, or on the world when there is none. Its picture follows the
// first body. The chain links and the touchable pin read the two bodies.
#include "game/joints/PairJoint.h"

namespace game::joints {

class RevoluteJoint : public PairJoint {
 public:
  using PairJoint::PairJoint;

 protected:
  void init() override;
  // The kind's view, chosen once at construction.
  virtual void createView();
  std::shared_ptr<engine::physics::Constraint> join(engine::physics::PhysicsWorld& world,
                                                    const std::shared_ptr<engine::physics::Body>& body1,
                                                    const std::shared_ptr<engine::physics::Body>& body2,
                                                    engine::physics::Vec2 point) override;
};

}  // namespace game::joints
