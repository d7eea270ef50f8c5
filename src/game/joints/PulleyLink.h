#pragma once
// A wheel of the pulley: a small fixed sensor the rope runs over. The main
// hook finds the two wheels by kind and removes them with the pulley.
#include "engine/core/PhysicsObject.h"

namespace game::joints {

class PulleyLink : public engine::PhysicsObject {
 public:
  static constexpr double RADIUS = 10;

  PulleyLink(std::string name, rt::Record params);

 protected:
  void init() override;
  void setUpPhysics() override;
};

}  // namespace game::joints
