#pragma once
// A pig's front sensor: a small kinematic sensor box that the pig puts in
// front of its wheel every frame. The contact rules turn the pig when it
// begins to touch an obstacle.
#include <memory>

#include "engine/core/PhysicsObject.h"

namespace game::bad {

class Pig;

class WalkPigSensor : public engine::PhysicsObject {
 public:
  static constexpr double SIZE = 10;

  WalkPigSensor(const std::shared_ptr<Pig>& pig, rt::Record params);

  std::shared_ptr<Pig> pig() const { return _pig.lock(); }

 protected:
  void setUpPhysics() override;
  void destroy() override;

 private:
  std::weak_ptr<Pig> _pig;
};

}  // namespace game::bad
