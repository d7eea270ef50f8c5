#pragma once
// A weld: fixes the last body under its point to the body listed before it
// (or to the world), keeping the angle between them that they had when the
// level was built. Its picture follows the first body.
#include "game/joints/PairJoint.h"

namespace game::joints {

class GameWeldJoint : public PairJoint {
 public:
  using PairJoint::PairJoint;

 protected:
  void init() override;
  std::shared_ptr<engine::physics::Constraint> join(engine::physics::PhysicsWorld& world,
                                                    const std::shared_ptr<engine::physics::Body>& body1,
                                                    const std::shared_ptr<engine::physics::Body>& body2,
                                                    engine::physics::Vec2 point) override;
};

}  // namespace game::joints
