/*
 * Sets up the two sensors that travel with a pig: they report contacts without pushing anything,
 * and the pig places them itself. Each holds its pig weakly, because the pig already owns the
 * sensor and two strong references would keep both alive.
 */
#include "game/bad/CrazyPig.h"
#include "game/bad/CrazyPigSensor.h"
#include "game/bad/WalkPigSensor.h"

namespace game::bad {

namespace {

// Must follow the base setup, which makes the body and shapes.
void makeKinematicSensor(engine::physics::Body* body) {
  if (!body) return;
  for (auto& shape : body->shapes()) shape->setSensor(true);
  body->setType(engine::physics::BodyType::Kinematic);
}

}  // namespace

WalkPigSensor::WalkPigSensor(const std::shared_ptr<Pig>& pig, rt::Record params)
    : PhysicsObject("walkSensor", std::move(params)), _pig(pig) {}

void WalkPigSensor::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  makeKinematicSensor(body().get());
}

void WalkPigSensor::destroy() {
  // From here on pig() returns null.
  _pig.reset();
  PhysicsObject::destroy();
}

CrazyPigSensor::CrazyPigSensor(const std::shared_ptr<CrazyPig>& pig, rt::Record params)
    : PhysicsObject("crazyPigSensor", std::move(params)), _pig(pig) {}

void CrazyPigSensor::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  makeKinematicSensor(body().get());
}

void CrazyPigSensor::destroy() {
  _pig.reset();
  PhysicsObject::destroy();
}

}  // namespace game::bad
