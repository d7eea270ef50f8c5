/*
 * Ties two bodies found at the joint's point, then moves the joint with the first.
 */
#include "game/joints/PairJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace game::joints {

bool PairJoint::build() {
  auto* w = world();
  auto bodies = bodiesUnderPoint();
  if (!w || bodies.empty()) return false;
  engine::physics::Vec2 point{x(), y()};
  // With A, B, C under the point, C is first, B second and A is left out.
  _body1 = bodies.back();
  bodies.pop_back();
  _body2 = bodies.empty() ? w->staticBody() : bodies.back();
  // Kept in body coordinates so that update() follows turning as well as travel.
  _anchor1 = _body1->toLocal(point);
  _constraint = join(*w, _body1, _body2, point);
  _constraint->setOwner(weak_from_this());
  return true;
}

void PairJoint::update(double dt) {
  BaseJoint::update(dt);
  if (!_body1 || !_body1->alive()) return;
  auto p = _body1->toWorld(_anchor1);
  setX(p.x);
  setY(p.y);
}

void PairJoint::destroy() {
  if (_constraint) _constraint->removeFromWorld();
  _constraint.reset();
  _body1.reset();
  _body2.reset();
  BaseJoint::destroy();
}

}  // namespace game::joints
