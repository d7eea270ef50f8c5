#include "game/joints/GameWeldJoint.h"

namespace game::joints {

void GameWeldJoint::init() {
  BaseJoint::init();
  setView(picture("WeldJointClip"));
  setUpdateCallEnabled(true);
}

bool GameWeldJoint::build() {
  auto* w = world();
  auto bodies = bodiesUnderPoint();
  if (!w || bodies.empty()) return false;
  engine::physics::Vec2 point{x(), y()};
  _body1 = bodies.back();
  bodies.pop_back();
  _body2 = bodies.empty() ? w->staticBody() : bodies.back();
  _anchor1 = _body1->toLocal(point);
  // The world keeps the phase as body2's angle minus body1's at this moment.
  _constraint = w->createWeld(_body1, _body2, point);
  _constraint->setOwner(weak_from_this());
  return true;
}

void GameWeldJoint::update(double dt) {
  BaseJoint::update(dt);
  if (!_body1 || !_body1->alive()) return;
  auto p = _body1->toWorld(_anchor1);
  setX(p.x);
  setY(p.y);
}

void GameWeldJoint::destroy() {
  if (_constraint) _constraint->removeFromWorld();
  _constraint.reset();
  _body1.reset();
  _body2.reset();
  BaseJoint::destroy();
}

}  // namespace game::joints
