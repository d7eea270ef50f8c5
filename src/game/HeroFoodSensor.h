#pragma once
// The bear's mouth zone: a large kinematic sensor circle that the bear moves
// onto itself every frame. The contact rules recognise it by its class and
// tell the level's bear when food enters or leaves it.
#include "engine/core/PhysicsObject.h"

namespace game {

class HeroFoodSensor : public engine::PhysicsObject {
 public:
  using PhysicsObject::PhysicsObject;

 protected:
  void setUpPhysics() override;
};

}  // namespace game
