#pragma once
// The state's physics object: owns the state's world and steps it once per
// update. A state updates it before every other object and removes it last.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics : public GameObject {
 public:
  explicit Physics(physics::WorldSettings settings = {}, std::string name = "physics");

  // Valid until the object's removal.
  physics::PhysicsWorld& world() { return *world_; }
  bool hasWorld() const { return world_ != nullptr; }

  void update(double dt) override;

 protected:
  void destroy() override;

 private:
  std::unique_ptr<physics::PhysicsWorld> world_;
};

}  // namespace engine
