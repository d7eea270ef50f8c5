/*
 * Adjusts the body that the base setup made: its first shape becomes a sensor, and without a body
 * nothing is done.
 */
#include "game/HeroFoodSensor.h"

namespace game {

void HeroFoodSensor::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  auto& b = body();
  if (!b) return;
  if (!b->shapes().empty()) b->shapes().front()->setSensor(true);
  b->setRotationLocked(true);
  b->setType(engine::physics::BodyType::Kinematic);
}

}  // namespace game
