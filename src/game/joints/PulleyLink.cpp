/*
 * Sets up a pulley wheel by forcing its radius into the record before the base constructor gets
 * it, then making the finished body static and its shapes sensors.
 */
#include "game/joints/PulleyLink.h"

#include "game/joints/BaseJoint.h"

namespace game::joints {

namespace {
rt::Record withRadius(rt::Record params) {
  // A record that is not an object is replaced by an empty one.
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = PulleyLink::RADIUS;
  return params;
}
}  // namespace

PulleyLink::PulleyLink(std::string, rt::Record params) : engine::PhysicsObject("pulleyLink", withRadius(std::move(params))) {}

void PulleyLink::init() {
  engine::PhysicsObject::init();
  setView(BaseJoint::picture("PulleyLinkClip"));
}

void PulleyLink::setUpPhysics() {
  engine::PhysicsObject::setUpPhysics();
  if (!body()) return;
  body()->setType(engine::physics::BodyType::Static);
  for (const auto& shape : body()->shapes()) shape->setSensor(true);
}

}  // namespace game::joints
