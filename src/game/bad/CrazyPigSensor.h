#pragma once
// The crazy pig's sight strip: a wide kinematic sensor centred on the pig,
// moved onto it every frame. The contact rules list the food inside it with
// the pig; the pig takes it out of the world while it eats or runs.
#include <memory>

#include "engine/core/PhysicsObject.h"

namespace game::bad {

class CrazyPig;

class CrazyPigSensor : public engine::PhysicsObject {
 public:
  static constexpr double WIDTH = 768;
  static constexpr double HEIGHT = 51;

  CrazyPigSensor(const std::shared_ptr<CrazyPig>& pig, rt::Record params);

  std::shared_ptr<CrazyPig> crazyPig() const { return _pig.lock(); }

 protected:
  void setUpPhysics() override;
  void destroy() override;

 private:
  std::weak_ptr<CrazyPig> _pig;
};

}  // namespace game::bad
