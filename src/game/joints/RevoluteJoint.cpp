/*
 * Supplies the view and the pivot constraint that turn the pair logic into a pin.
 */
#include "game/joints/RevoluteJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace game::joints {

void RevoluteJoint::init() {
  PairJoint::init();
  // Called from init(), not the constructor, where a derived class's createView() would not be
  // reached.
  createView();
}

void RevoluteJoint::createView() {
  setView(picture("RevoluteJointClip"));
  // Without updates the picture would stay put while the first body moves.
  setUpdateCallEnabled(true);
}

std::shared_ptr<engine::physics::Constraint> RevoluteJoint::join(engine::physics::PhysicsWorld& world,
                                                                 const std::shared_ptr<engine::physics::Body>& body1,
                                                                 const std::shared_ptr<engine::physics::Body>& body2,
                                                                 engine::physics::Vec2 point) {
  return world.createPivot(body1, body2, point);
}

}  // namespace game::joints
