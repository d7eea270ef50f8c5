#include "game/joints/GameWeldJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace game::joints {

void GameWeldJoint::init() {
  PairJoint::init();
  setView(picture("WeldJointClip"));
  setUpdateCallEnabled(true);
}

std::shared_ptr<engine::physics::Constraint> GameWeldJoint::join(engine::physics::PhysicsWorld& world,
                                                                 const std::shared_ptr<engine::physics::Body>& body1,
                                                                 const std::shared_ptr<engine::physics::Body>& body2,
                                                                 engine::physics::Vec2 point) {
  // The world keeps the phase as body2's angle minus body1's at this moment.
  return world.createWeld(body1, body2, point);
}

}  // namespace game::joints
